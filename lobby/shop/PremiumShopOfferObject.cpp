/*
 * Binds one offer to a tile and turns its button clicks and grants into events of the widget. Init
 * comes first: it subscribes to the buttons and the offer, builds the price model and writes the
 * caption from it. ConnectTo then attaches an owner's handlers to those events. The subscriptions
 * on both sides are held through Own.
 */
#include "lobby/shop/PremiumShopOfferObject.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/economy/Purchases.h"
#include "data/enums/GameResources.h"
#include "engine/core/NumberText.h"
#include "framework/utils/CustomDebug.h"

namespace lobby {

namespace {

// "USD 4.99", "60 Coins", "free".
std::string PriceText(const OfferModel& model) {
    const framework::EnumValue variant = model.CurrentPurchaseVariant();
    if (variant.Is<data::Purchases>()) {
        // A discounted offer at 4.99 that normally costs 9.99 reads "USD 4.99 (was 9.99)"; without
        // a discount only the first part is written.
        std::string text = "USD " + engine::FixedText(model.CurrentPrice(), 2);
        if (model.IsDiscount()) text += " (was " + engine::FixedText(model.PriceWithoutDiscount(), 2) + ")";
        return text;
    }
    if (variant.Is<data::GameResources>())
        return std::to_string(model.PremiumOffer().priceValue) + " " + variant.Name();
    // Init rejects unknown variants before asking for this text, so only data::Free gets here.
    return "free";
}

}  // namespace

void PremiumShopOfferObject::Init(const AbstractPremiumOffer& offer) {
    if (_isInited) throw std::logic_error("Offer IsInited: True");
    // Set before the steps that can throw, so an Init that fails on an unknown variant still uses
    // up the single allowed call.
    _isInited = true;
    if (auto* buy = _btnBuy.TryGet()) Own(buy->OnClick().Subscribe([this] { ClickBuy(); }));
    if (auto* info = _btnInfo.TryGet()) Own(info->OnClick().Subscribe([this] { ClickInfo(); }));

    _offer = &offer;
    Own(offer.OnEnrolledToProgres().Subscribe(
        [this](const Product& product) { RelayEnrolledToProgress(product); }));
    _offerModel.emplace(offer);

    const framework::EnumValue variant = offer.PurchaseVariant();
    if (!variant.Is<data::Purchases>() && !variant.Is<data::GameResources>() && !variant.Is<data::Free>())
        throw std::logic_error("Not implemented: " + variant.Name());
    // The text is written only here, so a discount that starts or ends later does not alter the
    // caption of an existing widget.
    if (auto* caption = _caption.TryGet()) caption->SetText(offer.Caption() + ": " + PriceText(*_offerModel));
}

const PremiumShopOfferObject::AbstractPremiumOffer& PremiumShopOfferObject::Offer() const {
    if (!_offer) throw std::logic_error("Offer IsInited: False");
    return *_offer;
}

const OfferModel& PremiumShopOfferObject::OfferModel() const {
    // Dereferencing an empty optional is undefined behaviour, so a call before Init throws
    // instead.
    if (!_offerModel) throw std::logic_error("Offer IsInited: False");
    return *_offerModel;
}

void PremiumShopOfferObject::ClickBuy() {
    // Reading the model for the log also makes a click before Init throw before any listener hears
    // of it.
    framework::CustomDebug::Log("OnClickBuy " + OfferModel().CurrentPurchaseVariant().Name());
    onClickBuy.Invoke(this);
}

void PremiumShopOfferObject::ClickInfo() { onClickInfo.Invoke(this); }

void PremiumShopOfferObject::ConnectTo(engine::Object* owner, WidgetHandler onBuy, ProductHandler onEnrolled,
                                       WidgetHandler onInfo) {
    const engine::Ref<engine::Object> alive(owner);
    // Calling an empty std::function throws std::bad_function_call, so an empty handler is never
    // subscribed.
    if (onBuy)
        Own(onClickBuy.Subscribe([alive, onBuy = std::move(onBuy)](PremiumShopOfferObject* widget) {
            if (alive) onBuy(widget);
        }));
    if (onEnrolled)
        Own(onEnrolledToProgress.Subscribe(
            [alive, onEnrolled = std::move(onEnrolled)](const Product& product) {
                if (alive) onEnrolled(product);
            }));
    if (onInfo)
        Own(onClickInfo.Subscribe([alive, onInfo = std::move(onInfo)](PremiumShopOfferObject* widget) {
            if (alive) onInfo(widget);
        }));
}

void PremiumShopOfferObject::RelayEnrolledToProgress(const Product& product) {
    try {
        // The catch keeps a listener's std::exception from travelling back into the offer's
        // granted event; exceptions of other types still pass through.
        onEnrolledToProgress.Invoke(product);
    } catch (const std::exception& e) {
        framework::CustomDebug::LogError(e.what());
    }
}

}  // namespace lobby
