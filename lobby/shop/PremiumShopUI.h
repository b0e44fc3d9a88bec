#pragma once
// The shop tab: one vertically scrolling page with the free hero card of the shop period, the hero-card
// offers drawn for the period, the chest offers, the resource packs, the open time-limited offers, the VIP
// offer and the fortune wheel. It builds one offer widget per offer and passes each widget's buy click,
// info click and grant on to the lobby; it never takes, pays for or grants anything itself. Its caption
// sums up what it shows.
#include <string>

#include "data/economy/PremiumShopConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/IerarchyItems.h"
#include "framework/ui/Panel.h"
#include "framework/ui/ScrollSystem.h"
#include "lobby/shop/FortuneWheel.h"
#include "lobby/shop/PremiumShopOfferObject.h"

namespace lobby {

class PremiumShopUI : public framework::Panel {
public:
    // The sections ScrollTo can bring to the top.
    enum class OffersTypes { Cards = 0, Chests = 1, Resources = 2 };
    ENGINE_ENUM_IN_CLASS(OffersTypes, "PremiumShopUI.OffersTypes", Cards, Chests, Resources)

    using Widgets = framework::IerarchyItems<PremiumShopOfferObject>;

    engine::EventView<PremiumShopOfferObject*> OnClickBuy() {
        return engine::EventView<PremiumShopOfferObject*>(onClickBuy);
    }
    engine::EventView<PremiumShopOfferObject*> OnClickInfo() {
        return engine::EventView<PremiumShopOfferObject*>(onClickInfo);
    }
    engine::EventView<const data::AbstractPurchaseProduct&> OnEnrolledToProgress() {
        return engine::EventView<const data::AbstractPurchaseProduct&>(onEnrolledToProgress);
    }

    // Designer wiring: the scroll view and the offset of every scroll to a widget, the sections' widget
    // lists, the VIP widget placed in the page, the wheel, the caption.
    void SetScroll(engine::ScrollRect* scroll) {
        _scroll = scroll;
        _scrollSystem.SetScroll(scroll);
    }
    void SetOffsetScroll(float offset) { _offsetScroll = offset; }
    Widgets& FreeCardsOffers() { return _freeCardsOffers; }
    Widgets& CardsOffers() { return _cardsOffers; }
    Widgets& ChestsOffers() { return _chestsOffers; }
    Widgets& ResourcesOffers() { return _resourcesOffers; }
    Widgets& TemporaryOffers() { return _temporaryOffers; }
    void SetVipOffer(PremiumShopOfferObject* widget) { _vipOffer = widget; }
    PremiumShopOfferObject* VipOffer() const { return _vipOffer.TryGet(); }
    void SetFortuneWheel(lobby::FortuneWheel* wheel) { _fortuneWheel = wheel; }
    lobby::FortuneWheel* FortuneWheel() const { return _fortuneWheel.TryGet(); }
    void SetCaption(engine::Text* text) { _caption = text; }

    // Rebuilds every section from the catalogue and the saved shop: the free card of the period, the card
    // offers of the period in saved order, the chests and the resource packs in catalogue order, the open
    // time-limited offers; the VIP widget gets its offer once and shows while VIP is not active.
    void UpdateOffers();
    // Sets the vertical normalised position of the list at once (1 is the top).
    void ScrollTo(float t);
    // One frame later brings the first widget of the section to the top of the view; a section without
    // widgets, or a page that is not shown, scrolls nothing.
    void ScrollTo(OffersTypes type);
    float VerticalNormalizedPosition() const;

private:
    // Connects the widget's buy click, grant and info click to the page's own events.
    void InitOffer(PremiumShopOfferObject* widget);
    PremiumShopOfferObject* CreateOffer(Widgets& widgets,
                                        const PremiumShopOfferObject::AbstractPremiumOffer& offer);
    Widgets* Section(OffersTypes type);
    engine::Coroutine ScrollNextFrame(engine::Ref<PremiumShopOfferObject> target);
    void UpdateCaption();

    engine::Event<PremiumShopOfferObject*> onClickBuy;
    engine::Event<PremiumShopOfferObject*> onClickInfo;
    engine::Event<const data::AbstractPurchaseProduct&> onEnrolledToProgress;

    engine::Ref<engine::ScrollRect> _scroll;
    framework::ScrollSystem _scrollSystem;
    float _offsetScroll = 0;
    Widgets _temporaryOffers;
    Widgets _freeCardsOffers;
    Widgets _cardsOffers;
    Widgets _chestsOffers;
    Widgets _resourcesOffers;
    engine::Ref<PremiumShopOfferObject> _vipOffer;
    engine::Ref<lobby::FortuneWheel> _fortuneWheel;
    engine::Ref<engine::Text> _caption;
};

}  // namespace lobby
