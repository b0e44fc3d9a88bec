/*
 * Rebuilds the dialog's offer widgets on each showing and forwards their buy clicks and grants,
 * leaving the info click unconnected through an empty handler.
 */
#include "lobby/shop/ShortfallOffersModal.h"

namespace lobby {

void ShortfallOffersModal::ShowOffers(
    const std::string& caption,
    const std::vector<const data::PremiumShopConfig::AbstractPremiumOffer*>& offers) {
    if (auto* text = _caption.TryGet()) text->SetText(caption);
    Clear();
    for (const auto* offer : offers) {
        PremiumShopOfferObject* widget = _offers.CreateNewItem();
        widget->Init(*offer);
        widget->ConnectTo(
            this, [this](PremiumShopOfferObject* w) { onClickBuy.Invoke(w); },
            [this](const data::AbstractPurchaseProduct& product) {
                onEnrolledToProgress.Invoke(product);
                // Runs after the listeners, so they receive the product while the dialog has not
                // yet been told to hide.
                Hide();
            },
            {});
    }
}

}  // namespace lobby
