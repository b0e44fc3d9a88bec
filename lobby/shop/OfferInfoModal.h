#pragma once
// The offer dialog: one VIP or time-limited offer on its own widget, shown for an info click and for the
// offer pop-up at the lobby's start. Its buy click and its offer's grant go to the lobby; a grant also closes
// the dialog. A new SetOffer replaces the widget.
#include <string>

#include "data/economy/PremiumShopConfig.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/IerarchyItems.h"
#include "lobby/shop/PremiumShopOfferObject.h"

namespace lobby {

class OfferInfoModal : public framework::BaseModal {
public:
    engine::EventView<PremiumShopOfferObject*> OnClickBuy() {
        return engine::EventView<PremiumShopOfferObject*>(onClickBuy);
    }
    engine::EventView<const data::AbstractPurchaseProduct&> OnEnrolledToProgress() {
        return engine::EventView<const data::AbstractPurchaseProduct&>(onEnrolledToProgress);
    }

    // Designer wiring: where the widget goes, the widget templates of the two offer kinds, the caption.
    void SetOfferPlaceHolder(engine::Transform* placeHolder) { _offerPlaceHolder = placeHolder; }
    void SetTemplates(std::string vipOfferTemplate, std::string temporaryOfferTemplate) {
        _vipOfferTemplate = std::move(vipOfferTemplate);
        _temporaryOfferTemplate = std::move(temporaryOfferTemplate);
    }
    void SetCaption(engine::Text* text) { _caption = text; }

    // Destroys the widget shown, then shows the offer on a new widget of its kind; an offer that is neither
    // the VIP offer nor a time-limited one is logged ("Undefined offer <type>") and nothing is shown.
    void SetOffer(const data::PremiumShopConfig::AbstractPremiumOffer& offer);
    // The widget shown, or none.
    PremiumShopOfferObject* OfferObject() const {
        return _offerObject.Count() > 0 ? _offerObject.Items().front() : nullptr;
    }

protected:
    void OnDestroy() override { TryDestroyOffer(); }

private:
    void TryDestroyOffer();

    engine::Event<PremiumShopOfferObject*> onClickBuy;
    engine::Event<const data::AbstractPurchaseProduct&> onEnrolledToProgress;

    engine::Ref<engine::Transform> _offerPlaceHolder;
    std::string _vipOfferTemplate;
    std::string _temporaryOfferTemplate;
    framework::IerarchyItems<PremiumShopOfferObject> _offerObject;  // one widget at the most
    engine::ScopedSubscription _buySubscription;
    engine::ScopedSubscription _enrolledSubscription;
    engine::Ref<engine::Text> _caption;
};

}  // namespace lobby
