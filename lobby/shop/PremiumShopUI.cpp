/*
 * Fills the shop page from the catalogue and the saved progress, and forwards what its widgets
 * announce. UpdateOffers empties each list and creates its widgets anew, while the VIP widget
 * stays and only changes visibility. CreateOffer initialises a widget before InitOffer connects it
 * to the page's events. Scrolling to a section picks its first widget at once but moves a frame
 * later, so the widget is held by a reference that is checked again.
 */
#include "lobby/shop/PremiumShopUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/CustomDebug.h"
#include "progress/Progress.h"

namespace lobby {

namespace {

// Only 1 takes the singular: "1 chest", but "0 chests" and "2 chests".
std::string Count(int n, const std::string& what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

}  // namespace

void PremiumShopUI::UpdateOffers() {
    const auto& shop = data::PremiumShopConfig::Instance();
    // The progress must exist by now, since it is dereferenced without a check.
    progress::Progress& saved = *progress::Progress::Instance();

    // Each list is emptied before it is refilled, so a repeated call replaces the widgets instead
    // of adding duplicates.
    _freeCardsOffers.DestroyAll();
    CreateOffer(_freeCardsOffers, shop.freeCardsOffers.Item(saved.premiumShop.freeCards));

    _cardsOffers.DestroyAll();
    for (const data::Cards card : saved.premiumShop.activeCardsOffers)
        CreateOffer(_cardsOffers, shop.cardsOffers.Item(card));

    _chestsOffers.DestroyAll();
    for (const auto& offer : shop.chestsOffers) CreateOffer(_chestsOffers, offer);

    _resourcesOffers.DestroyAll();
    for (const auto& offer : shop.resourcesOffers) CreateOffer(_resourcesOffers, offer);

    _temporaryOffers.DestroyAll();
    for (const auto* offer : shop.GetAllTemporaryOffers()) {
        const auto* record = saved.premiumShop.offers.FindById(offer->id);
        // An offer without a saved record is logged and skipped, and the remaining offers are
        // still shown.
        if (!record) {
            framework::CustomDebug::LogError("Offer [id: " + std::to_string(offer->id) + "] is null");
            continue;
        }
        if (record->IsActive()) CreateOffer(_temporaryOffers, *offer);
    }

    if (auto* vip = _vipOffer.TryGet()) {
        // Init throws on a second call, and connecting again would add another set of
        // subscriptions, so that one buy click would be announced several times. Both therefore
        // run only on the first update.
        if (!vip->IsInited()) {
            vip->Init(shop.vipOffer);
            InitOffer(vip);
        }
        vip->SwitchTo(!saved.game.isActiveVip);
    }
    // Comes last because the caption counts the widgets just created.
    UpdateCaption();
}

PremiumShopOfferObject* PremiumShopUI::CreateOffer(
    Widgets& widgets, const PremiumShopOfferObject::AbstractPremiumOffer& offer) {
    PremiumShopOfferObject* widget = widgets.CreateNewItem();
    widget->Init(offer);
    InitOffer(widget);
    return widget;
}

void PremiumShopUI::InitOffer(PremiumShopOfferObject* widget) {
    widget->ConnectTo(
        this, [this](PremiumShopOfferObject* w) { onClickBuy.Invoke(w); },
        [this](const data::AbstractPurchaseProduct& product) { onEnrolledToProgress.Invoke(product); },
        [this](PremiumShopOfferObject* w) { onClickInfo.Invoke(w); });
}

void PremiumShopUI::ScrollTo(float t) { _scrollSystem.ScrollTo(t); }

void PremiumShopUI::ScrollTo(OffersTypes type) {
    Widgets* section = Section(type);
    // The count check protects front(), which is undefined on an empty list.
    if (!section || section->Count() == 0 || !isActiveAndEnabled()) return;
    StartCoroutine(ScrollNextFrame(section->Items().front()));
}

float PremiumShopUI::VerticalNormalizedPosition() const { return _scroll->verticalNormalizedPosition(); }

PremiumShopUI::Widgets* PremiumShopUI::Section(OffersTypes type) {
    switch (type) {
        case OffersTypes::Cards:
            return &_cardsOffers;
        case OffersTypes::Chests:
            return &_chestsOffers;
        case OffersTypes::Resources:
            return &_resourcesOffers;
    }
    // Reached only by a value outside the enum; ScrollTo then does nothing.
    return nullptr;
}

engine::Coroutine PremiumShopUI::ScrollNextFrame(engine::Ref<PremiumShopOfferObject> target) {
    co_await engine::NextFrame();
    // An UpdateOffers during the awaited frame may have destroyed the widget, so it is looked up
    // again and the scroll is dropped if it is gone.
    auto* widget = target.TryGet();
    auto* rect = widget ? dynamic_cast<engine::RectTransform*>(widget->transform()) : nullptr;
    if (rect)
        _scrollSystem.ScrollTo(rect, framework::ScrollSystem::Pivot::Top,
                               framework::ScrollSystem::ScrollingType::Vertical, _offsetScroll);
}

void PremiumShopUI::UpdateCaption() {
    auto* caption = _caption.TryGet();
    if (!caption) return;
    const progress::Progress& saved = *progress::Progress::Instance();
    // With 2, 1, 0 and 1 widgets in the counted lists, the text ends "2 card offers, 1 chest, 0
    // resource packs, 1 time-limited offer". The free card is named rather than counted.
    std::string text = "Shop: free " + engine::Enum<data::Cards>::Name(saved.premiumShop.freeCards) +
                       " card" + (saved.premiumShop.isPurchasedFreeCards ? " taken" : "") + ", " +
                       Count(_cardsOffers.Count(), "card offer") + ", " +
                       Count(_chestsOffers.Count(), "chest") + ", " +
                       Count(_resourcesOffers.Count(), "resource pack") + ", " +
                       Count(_temporaryOffers.Count(), "time-limited offer");
    if (!saved.game.isActiveVip) text += ", VIP on sale";
    caption->SetText(text);
}

}  // namespace lobby
