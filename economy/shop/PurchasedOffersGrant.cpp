#include "economy/shop/PurchasedOffersGrant.h"

#include <exception>

#include "ai/difficulty/PurchasedEvent.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "progress/Progress.h"

namespace economy {

namespace {

using Shop = data::PremiumShopConfig;

data::OfferGrantResult RefuseLogged(const std::string& reason) {
    engine::Log::Error(reason);
    return data::OfferGrantResult::Refused(reason);
}

}  // namespace

PurchasedOffersGrant& PurchasedOffersGrant::Instance() {
    static PurchasedOffersGrant grant;
    return grant;
}

bool PurchasedOffersGrant::Buy(const std::string& productId) {
    data::Purchases variant{};
    const data::Purchase* purchase = data::PurchaseConfig::Instance().FindByProductId(productId, &variant);
    if (!purchase) {
        engine::Log::Error("Undefined ProductId: " + productId);
        return false;
    }
    std::string refusal;
    const auto* offer = FindOffer(*purchase, variant, refusal);
    if (!offer) return false;
    if (const auto checked = offer->CheckEnrollToProgress(); !checked) {
        engine::Log::Error("Purchase of " + productId + " refused before the store: " + checked.Refusal());
        return false;
    }
    engine::PlatformServices::purchaseStore().Buy(productId, [productId](engine::PurchaseStoreAnswer answer) {
        switch (answer) {
            case engine::PurchaseStoreAnswer::Confirmed:
                (void)Instance().Complete(productId);
                return;
            case engine::PurchaseStoreAnswer::Cancelled:
                engine::Log::Message("Purchase of " + productId + " cancelled: nothing granted");
                return;
            case engine::PurchaseStoreAnswer::Failed:
                engine::Log::Error("Purchase of " + productId + " failed: nothing granted");
                return;
        }
    });
    return true;
}

data::OfferGrantResult PurchasedOffersGrant::Complete(const std::string& productId) {
    data::Purchases variant{};
    const data::Purchase* purchase = data::PurchaseConfig::Instance().FindByProductId(productId, &variant);
    if (!purchase) return RefuseLogged("Undefined ProductId: " + productId);
    data::OfferGrantResult granted = Grant(*purchase, variant);
    if (!granted) {
        // A category that names no offer list is told twice: by the lookup, and here.
        if (!engine::Enum<data::PurchaseTypes>::IsDefined(static_cast<int>(purchase->purchaseType))) engine::Log::Error(granted.Refusal());
        return granted;
    }
    progress::Progress* progress = progress::Progress::Instance();
    if (progress) {
        progress->premiumShop.purchasesData.Get(variant).purchasedQuantity += 1;
        progress->Save();
    }
    onPurchased.Invoke(variant);
    ai::PurchasedEvent::Raise(variant);
    return granted;
}

bool PurchasedOffersGrant::EnrollToProgress(const data::Purchase& purchase, data::Purchases purchaseType) {
    return Grant(purchase, purchaseType).IsGranted();
}

data::OfferGrantResult PurchasedOffersGrant::Grant(const data::Purchase& purchase, data::Purchases purchaseType) {
    std::string refusal;
    const auto* offer = FindOffer(purchase, purchaseType, refusal);
    if (!offer) return data::OfferGrantResult::Refused(refusal);
    return offer->EnrollToProgress();
}

const Shop::AbstractPremiumOffer* PurchasedOffersGrant::FindOffer(const data::Purchase& purchase,
                                                                  data::Purchases purchaseType, std::string& refusal) {
    const auto& shop = Shop::Instance();
    try {
        switch (purchase.purchaseType) {
            case data::PurchaseTypes::SameCards: {
                data::Cards card{};
                return &shop.GetCardsOfferByPurchaseType(purchaseType, card);
            }
            case data::PurchaseTypes::Chest: return &shop.GetChestOfferByPurchaseType(purchaseType);
            case data::PurchaseTypes::Resources: return &shop.GetResourceOfferByPurchaseType(purchaseType);
            case data::PurchaseTypes::VIP: return &shop.vipOffer;
            case data::PurchaseTypes::TemporaryOffer: return &shop.GetTemporaryOfferByPurchaseType(purchaseType);
        }
        refusal = "Undefined PurchaseType: " + engine::Enum<data::PurchaseTypes>::Name(purchase.purchaseType);
    } catch (const std::exception& e) {
        refusal = e.what();
    }
    engine::Log::Error(refusal);
    return nullptr;
}

}  // namespace economy
