#pragma once
// The dialog for a resource the player lacks (a card upgrade, a chest unlock, a wheel spin, an offer paid in
// a resource): how much is missing and up to three resource packs that cover it. Closing it, by any road,
// destroys its widgets.
#include <optional>
#include <vector>

#include "data/economy/PremiumShopConfig.h"
#include "data/enums/GameResources.h"
#include "framework/utils/Sequence.h"
#include "lobby/shop/ShortfallOffersModal.h"

namespace lobby {

class NotEnoughResourcesModal : public ShortfallOffersModal {
public:
    using ResourcesOffer = data::PremiumShopConfig::ResourcesOffer;

    static constexpr int MAX_OFFERS = 3;

    class Model {
    public:
        // Chooses, in catalogue order, the first three resource packs that give the resource, whose own
        // quantity (the bonus not counted) covers the amount, and that the player can buy (FilterIsCanBuy).
        Model(data::GameResources gameResource, int quantity);

        // Lazily the packs paid in a resource that the player holds enough of, and every pack sold for real
        // money; a pack with a price of any other kind (a free one included) is a not-implemented error
        // carrying its variant's name when the walk reaches it.
        static framework::Sequence<const ResourcesOffer*> FilterIsCanBuy(
            framework::Sequence<const ResourcesOffer*> offers);
        // Lazily the first count packs.
        static framework::Sequence<const ResourcesOffer*> GetRange(
            framework::Sequence<const ResourcesOffer*> offers, int count);

        data::GameResources gameResource;
        int quantity;
        std::vector<const ResourcesOffer*> resourecesOffers;
    };

    // Tells what is missing and shows one widget per chosen pack.
    void SetModel(const Model& model);
    // The shortfall told last, none before the first.
    const std::optional<Model>& GetModel() const { return _model; }
    // Hides the dialog, then destroys its widgets.
    void Hide() override;

private:
    std::optional<Model> _model;
};

}  // namespace lobby
