/*
 * Picks resource packs that cover a shortfall and shows them through the shared ShowOffers. The
 * Model constructor does the choosing, as a chain of lazy filters that ends in a plain vector, so
 * SetModel only stores and displays a finished choice.
 */
#include "lobby/shop/NotEnoughResourcesModal.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "data/economy/Purchases.h"
#include "progress/Progress.h"

namespace lobby {

namespace {
using Shop = data::PremiumShopConfig;
using PackSequence = framework::Sequence<const Shop::ResourcesOffer*>;
}  // namespace

NotEnoughResourcesModal::Model::Model(data::GameResources gameResource_, int quantity_)
    : gameResource(gameResource_), quantity(quantity_) {
    const Shop& shop = Shop::Instance();
    // The limit comes last, so it counts only packs that passed every filter: if the first of four
    // large enough packs is unaffordable, the other three are chosen.
    const PackSequence chosen =
        GetRange(FilterIsCanBuy(Shop::FilterResourceOffersByMinQuantityReward(
                     Shop::FilterResourceOffersByReward(shop.GetResourcesOffers(), gameResource), quantity)),
                 MAX_OFFERS);
    // The walk happens here, so the error for an unsupported price kind is thrown from the
    // constructor.
    resourecesOffers = chosen.ToVector();
}

PackSequence NotEnoughResourcesModal::Model::FilterIsCanBuy(PackSequence offers) {
    return offers.Where([](const ResourcesOffer* offer) {
        const framework::EnumValue variant = offer->PurchaseVariant();
        if (variant.Is<data::GameResources>())
            return progress::Progress::Instance()->game.IsEnoughtResource(variant.As<data::GameResources>(),
                                                                          offer->priceValue);
        if (variant.Is<data::Purchases>()) return true;
        throw std::logic_error("Not implemented: " + variant.Name());
    });
}

PackSequence NotEnoughResourcesModal::Model::GetRange(PackSequence offers, int count) {
    // Reads no pack past the last one taken, so a pack further on is never looked at.
    return PackSequence([offers, count] {
        // Each walk gets its own copy of the source, its own position and its own count, so it
        // starts from the first pack.
        return PackSequence::Next([offers, count, it = PackSequence::iterator(),
                                   taken = 0]() mutable -> std::optional<const ResourcesOffer*> {
            if (taken >= count) return std::nullopt;
            // The step forward waits until another pack is asked for. With a count of 3, the
            // fourth call ends at the check above, before the filters behind the iterator could
            // test a further pack.
            if (taken == 0)
                it = offers.begin();
            else
                ++it;
            if (it == offers.end()) {
                // Marks the walk as finished, so a later call returns at the first check and does
                // not move past the end.
                taken = count;
                return std::nullopt;
            }
            ++taken;
            return *it;
        });
    });
}

void NotEnoughResourcesModal::SetModel(const Model& model) {
    // Keeps a copy for GetModel, which Hide does not reset.
    _model = model;
    std::vector<const Shop::AbstractPremiumOffer*> offers(model.resourecesOffers.begin(),
                                                          model.resourecesOffers.end());
    ShowOffers("Not enough " + engine::Enum<data::GameResources>::Name(model.gameResource) + ": " +
                   std::to_string(model.quantity) + " more",
               offers);
}

void NotEnoughResourcesModal::Hide() {
    ShortfallOffersModal::Hide();
    Clear();
}

}  // namespace lobby
