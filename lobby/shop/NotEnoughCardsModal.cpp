/*
 * Looks up the card's offer in the premium catalogue and passes it, with a text naming the
 * shortfall, to the shared ShowOffers.
 */
#include "lobby/shop/NotEnoughCardsModal.h"

#include <string>

namespace lobby {

NotEnoughCardsModal::Model::Model(data::Cards cardType_, int quantity_)
    : cardType(cardType_),
      quantity(quantity_),
      offers{&data::PremiumShopConfig::Instance().cardsByRealMoneyOffers.Item(cardType_)} {}

void NotEnoughCardsModal::SetModel(const Model& model) {
    // Copied because a vector of derived pointers does not convert to one of base pointers; the
    // offers themselves stay the catalogue's.
    const std::vector<const data::PremiumShopConfig::AbstractPremiumOffer*> offers(model.offers.begin(),
                                                                                   model.offers.end());
    ShowOffers("Not enough " + engine::Enum<data::Cards>::Name(model.cardType) +
                   " cards: " + std::to_string(model.quantity) + " more",
               offers);
}

}  // namespace lobby
