#include "lobby/shop/OfferInfoModal.h"

#include <typeinfo>

#include "engine/core/Record.h"
#include "framework/utils/CustomDebug.h"

namespace lobby {

void OfferInfoModal::SetOffer(const data::PremiumShopConfig::AbstractPremiumOffer& offer) {
    using Shop = data::PremiumShopConfig;
    TryDestroyOffer();
    const std::string* prefab = nullptr;
    if (dynamic_cast<const Shop::VIPOffer*>(&offer))
        prefab = &_vipOfferTemplate;
    else if (dynamic_cast<const Shop::TemporaryOffer*>(&offer))
        prefab = &_temporaryOfferTemplate;
    if (!prefab) {
        framework::CustomDebug::LogError("Undefined offer " + engine::ShortTypeName(typeid(offer)));
        if (auto* caption = _caption.TryGet()) caption->SetText("");
        return;
    }
    _offerObject.Configure(_offerPlaceHolder.Get(), *prefab);
    PremiumShopOfferObject* widget = _offerObject.CreateNewItem();
    widget->Init(offer);
    // The dialog's own subscriptions, dropped at once when the widget is replaced: the old widget lives
    // until the end of the frame, but a grant it relays no longer concerns the dialog.
    _buySubscription =
        widget->OnClickBuy().Subscribe([this](PremiumShopOfferObject* w) { onClickBuy.Invoke(w); });
    _enrolledSubscription =
        widget->OnEnrolledToProgress().Subscribe([this](const data::AbstractPurchaseProduct& product) {
            onEnrolledToProgress.Invoke(product);
            Hide();
        });
    if (auto* caption = _caption.TryGet()) caption->SetText("Offer: " + offer.Caption());
}

void OfferInfoModal::TryDestroyOffer() {
    _buySubscription.Reset();
    _enrolledSubscription.Reset();
    _offerObject.DestroyAll();
}

}  // namespace lobby
