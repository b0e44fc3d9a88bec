#pragma once
// The offer widget: one catalogue offer on a tile with its buy and info buttons, in the shop screen, the
// shortfall dialogs and the offer dialog. Its caption reads the offer and its price. A widget announces its
// two buttons and relays every grant of its offer: from Init until its object is destroyed it listens to the
// offer's granted event, so each live widget of an offer relays that offer's grant (the lobby sees to it
// that a grant is presented once). Owners rebuild widgets instead of changing them: Init works once.
#include <functional>
#include <optional>

#include "data/economy/PremiumShopConfig.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Panel.h"
#include "lobby/shop/OfferModel.h"

namespace lobby {

class PremiumShopOfferObject : public framework::Panel {
public:
    using AbstractPremiumOffer = data::PremiumShopConfig::AbstractPremiumOffer;
    using Product = data::AbstractPurchaseProduct;
    using WidgetHandler = std::function<void(PremiumShopOfferObject*)>;
    using ProductHandler = std::function<void(const Product&)>;

    engine::EventView<PremiumShopOfferObject*> OnClickBuy() {
        return engine::EventView<PremiumShopOfferObject*>(onClickBuy);
    }
    engine::EventView<PremiumShopOfferObject*> OnClickInfo() {
        return engine::EventView<PremiumShopOfferObject*>(onClickInfo);
    }
    // Raised with the product at every grant of the widget's offer, while the widget exists.
    engine::EventView<const Product&> OnEnrolledToProgress() {
        return engine::EventView<const Product&>(onEnrolledToProgress);
    }

    // Designer wiring.
    void SetButtonBuy(framework::CustomButton* button) { _btnBuy = button; }
    void SetButtonInfo(framework::CustomButton* button) { _btnInfo = button; }
    void SetCaption(engine::Text* text) { _caption = text; }

    // Takes the offer for good: binds the buttons, listens to the offer's grants, makes the price model and
    // writes the caption. A second Init throws "Offer IsInited: True"; an offer whose price variant is of no
    // known kind throws a not-implemented error carrying the variant's name.
    virtual void Init(const AbstractPremiumOffer& offer);
    bool IsInited() const { return _isInited; }
    // The offer and its price model; both need Init first.
    const AbstractPremiumOffer& Offer() const;
    const lobby::OfferModel& OfferModel() const;

    // The buy and the info button's clicks.
    void ClickBuy();
    void ClickInfo();

    // Hands the widget's buy click, info click and grant relay (in this order) to an owner, for as long as
    // both live: the subscriptions belong to the widget, and a handler whose owner is gone is not called. An
    // empty handler leaves that event unconnected.
    void ConnectTo(engine::Object* owner, WidgetHandler onBuy, ProductHandler onEnrolled,
                   WidgetHandler onInfo);

private:
    // A listener that throws is logged; the grant it heard of stays made.
    void RelayEnrolledToProgress(const Product& product);

    engine::Event<PremiumShopOfferObject*> onClickBuy;
    engine::Event<PremiumShopOfferObject*> onClickInfo;
    engine::Event<const Product&> onEnrolledToProgress;

    bool _isInited = false;
    const AbstractPremiumOffer* _offer = nullptr;
    std::optional<lobby::OfferModel> _offerModel;
    engine::Ref<framework::CustomButton> _btnBuy;
    engine::Ref<framework::CustomButton> _btnInfo;
    engine::Ref<engine::Text> _caption;
};

}  // namespace lobby
