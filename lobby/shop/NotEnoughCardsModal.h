#pragma once
// The dialog for a hero card upgrade that lacks copies: how many copies are missing and the card's pack sold
// for real money. Closing it leaves its widget in place until the next SetModel.
#include <vector>

#include "data/economy/PremiumShopConfig.h"
#include "data/enums/Cards.h"
#include "lobby/shop/ShortfallOffersModal.h"

namespace lobby {

class NotEnoughCardsModal : public ShortfallOffersModal {
public:
    class Model {
    public:
        // The one offer is the catalogue's real-money card offer of the card.
        Model(data::Cards cardType, int quantity);

        data::Cards cardType;
        int quantity;
        std::vector<const data::PremiumShopConfig::CardsOffer*> offers;
    };

    // Tells what is missing and shows one widget per offer of the model.
    void SetModel(const Model& model);
};

}  // namespace lobby
