#pragma once
// The common body of the two shortfall dialogs (not enough of a resource, not enough copies of a card): a
// caption that tells what is missing and a list of offer widgets that would cover it. A buy click on a
// widget goes to the lobby; a grant of a shown offer goes to the lobby and closes the dialog.
#include <string>
#include <vector>

#include "data/economy/PremiumShopConfig.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/IerarchyItems.h"
#include "lobby/shop/PremiumShopOfferObject.h"

namespace lobby {

class ShortfallOffersModal : public framework::BaseModal {
public:
    using Widgets = framework::IerarchyItems<PremiumShopOfferObject>;

    engine::EventView<PremiumShopOfferObject*> OnClickBuy() {
        return engine::EventView<PremiumShopOfferObject*>(onClickBuy);
    }
    engine::EventView<const data::AbstractPurchaseProduct&> OnEnrolledToProgress() {
        return engine::EventView<const data::AbstractPurchaseProduct&>(onEnrolledToProgress);
    }

    // Designer wiring: the caption and the widget list.
    void SetCaption(engine::Text* text) { _caption = text; }
    engine::Text* Caption() const { return _caption.TryGet(); }
    Widgets& Offers() { return _offers; }

    // Destroys every offer widget.
    void Clear() { _offers.DestroyAll(); }

protected:
    // Writes the caption, then replaces the widgets by one per offer, in order, each connected.
    void ShowOffers(const std::string& caption,
                    const std::vector<const data::PremiumShopConfig::AbstractPremiumOffer*>& offers);

private:
    engine::Event<PremiumShopOfferObject*> onClickBuy;
    engine::Event<const data::AbstractPurchaseProduct&> onEnrolledToProgress;

    engine::Ref<engine::Text> _caption;
    Widgets _offers;
};

}  // namespace lobby
