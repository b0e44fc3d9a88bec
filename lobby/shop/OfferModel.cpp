/*
 * Resolves an offer's purchase variant once, at construction, into up to two catalogue purchases,
 * one without and one with discount. The price getters turn those pointers into amounts through
 * their tiers. IsDiscount combines the pointer fixed here with the saved record read at each call,
 * so the current price can change during the model's life.
 */
#include "lobby/shop/OfferModel.h"

#include "data/economy/DefaultPricesConfig.h"
#include "data/economy/Purchases.h"
#include "data/enums/GameResources.h"
#include "framework/utils/CustomDebug.h"
#include "progress/Progress.h"

namespace lobby {

OfferModel::OfferModel(const AbstractPremiumOffer& offer) : premiumOffer(&offer) {
    const framework::EnumValue variant = offer.PurchaseVariant();
    if (variant.Is<data::Purchases>()) {
        const auto& purchases = data::PurchaseConfig::Instance();
        purchaseWithoutDiscount = &purchases.GetByPurchaseType(variant.As<data::Purchases>());
        purchaseVarianteWithoutDiscount = variant;
        const framework::EnumValue discount = offer.PurchaseVariantDiscount();
        // Both conditions must hold, or the discount pointer stays null and IsDiscount answers
        // false whatever the saved record says.
        if (offer.IsCanBeDiscounted() && discount.Is<data::Purchases>()) {
            purchaseWithDiscount = &purchases.GetByPurchaseType(discount.As<data::Purchases>());
            purchaseVarianteWithDiscount = discount;
        }
    } else if (variant.Is<data::GameResources>() || variant.Is<data::Free>()) {
        // Both purchase pointers stay null here, so the prices are 0 and the offer is never
        // discounted.
        purchaseVarianteWithoutDiscount = variant;
        purchaseVarianteWithDiscount = variant;
    } else {
        framework::CustomDebug::LogError("Undefine type: " + variant.Name());
    }
}

float OfferModel::PriceOf(const data::Purchase* purchase) {
    return purchase ? data::DefaultPricesConfig::Instance().Get(purchase->purchaseTier) : 0.0f;
}

float OfferModel::PriceWithoutDiscount() const { return PriceOf(purchaseWithoutDiscount); }

float OfferModel::PriceWithDiscount() const { return PriceOf(purchaseWithDiscount); }

bool OfferModel::IsDiscount() const {
    if (!purchaseWithDiscount) return false;
    progress::Progress* saved = progress::Progress::Instance();
    const auto* record = saved ? saved->premiumShop.offers.FindById(premiumOffer->id) : nullptr;
    return record && record->isDiscount;
}

}  // namespace lobby
