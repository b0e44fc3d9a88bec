/*
 * Takes a real-money purchase from its product id through the platform store to the grant. Buy
 * finds the offer, checks that it could be granted and asks the store; the answer comes back to
 * OnStoreAnswered, which calls Complete only when the store confirms. Complete grants the offer,
 * counts the purchase, saves and then tells the listeners. The set of waiting offer ids links the
 * two halves: Buy adds an id and the answer removes it.
 */
#include "economy/shop/PurchasedOffersGrant.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "progress/Progress.h"
#include "progress/sections/PurchasedEvent.h"

namespace economy {

namespace {

using Shop = data::PremiumShopConfig;

data::OfferGrantResult RefuseLogged(const std::string& reason) {
    engine::Log::Error(reason);
    return data::OfferGrantResult::Refused(reason);
}

}  // namespace

// Created at first use and kept until the program ends, so the store's callback can reach it
// however late the answer comes.
PurchasedOffersGrant& PurchasedOffersGrant::Instance() {
    static PurchasedOffersGrant grant;
    return grant;
}

// True means only that the store was asked, not that anything was bought or granted.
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
    // The key is the offer's id, not the product id. Variants that lead to the same offer
    // therefore block each other: all products of the VIP category share one offer, so only one of
    // them can wait at a time.
    if (_waiting.count(offer->id) > 0) {
        engine::Log::Error("Purchase of " + productId + " refused before the store: a purchase of shop product " +
                           std::to_string(offer->id) + " waits for the store's answer");
        return false;
    }
    // Asked before the store so that the player does not pay for something the grant would refuse,
    // such as a free card already taken.
    if (const auto checked = offer->CheckEnrollToProgress(); !checked) {
        engine::Log::Error("Purchase of " + productId + " refused before the store: " + checked.Refusal());
        return false;
    }
    const int offerId = offer->id;
    // Entered before the store is called: if the answer came inside that call, a later insert
    // would leave the id waiting with no answer to remove it.
    _waiting.insert(offerId);
    // Both values are captured by copy, since the productId reference may be gone by the time the
    // store answers.
    engine::PlatformServices::purchaseStore().Buy(productId, [productId, offerId](engine::PurchaseStoreAnswer answer) {
        Instance().OnStoreAnswered(productId, offerId, answer);
    });
    return true;
}

void PurchasedOffersGrant::OnStoreAnswered(const std::string& productId, int offerId,
                                           engine::PurchaseStoreAnswer answer) {
    // Removed first and for every answer, so a cancelled or failed purchase can be tried again,
    // and a listener called from Complete can already buy the same offer.
    _waiting.erase(offerId);
    switch (answer) {
        case engine::PurchaseStoreAnswer::Confirmed:
            // Begun while the offer could be granted: paid for, so granted whatever its time says now.
            (void)Complete(productId, data::GrantTerms{.isPaidWhileOpen = true});
            return;
        case engine::PurchaseStoreAnswer::Cancelled:
            engine::Log::Message("Purchase of " + productId + " cancelled: nothing granted");
            return;
        case engine::PurchaseStoreAnswer::Failed:
            engine::Log::Error("Purchase of " + productId + " failed: nothing granted");
            return;
    }
}

// The order matters: a refused grant returns before the count, the save and the events, so none of
// them reports a purchase that gave nothing.
data::OfferGrantResult PurchasedOffersGrant::Complete(const std::string& productId, const data::GrantTerms& terms) {
    data::Purchases variant{};
    const data::Purchase* purchase = data::PurchaseConfig::Instance().FindByProductId(productId, &variant);
    if (!purchase) return RefuseLogged("Undefined ProductId: " + productId);
    data::OfferGrantResult granted = Grant(*purchase, variant, terms);
    if (!granted) {
        // A category that names no offer list is told twice: by the lookup, and here.
        if (!engine::Enum<data::PurchaseTypes>::IsDefined(static_cast<int>(purchase->purchaseType))) engine::Log::Error(granted.Refusal());
        return granted;
    }
    progress::Progress* progress = progress::Progress::Instance();
    if (progress) {
        // VipHandler allows a VIP end at most seven days ahead per counted VIP purchase: two
        // counted allow 14 days. An uncounted renewal would be cut back to the shorter limit.
        progress->premiumShop.purchasesData.Get(variant).purchasedQuantity += 1;
        try {
            // The grant made its own save before the count was raised, so the count needs this
            // second one.
            progress->Save();
        } catch (const std::exception& e) {
            engine::Log::Error("Purchase of " + productId +
                               " counted, but the progress could not be saved now (kept in memory for the next save): " +
                               e.what());
        }
    }
    // Listeners run after the count, so they read the new number. One that throws must not turn a
    // finished grant into a failure or keep PurchasedEvent from being raised.
    try {
        onPurchased.Invoke(variant);
    } catch (const std::exception& e) {
        engine::Log::Error("Purchase of " + productId + " granted; a listener of onPurchased failed: " + e.what());
    }
    progress::PurchasedEvent::Raise(variant);
    return granted;
}

// Grants the offer alone: the purchase is not counted and neither event is raised.
bool PurchasedOffersGrant::EnrollToProgress(const data::Purchase& purchase, data::Purchases purchaseType) {
    return Grant(purchase, purchaseType, {}).IsGranted();
}

data::OfferGrantResult PurchasedOffersGrant::Grant(const data::Purchase& purchase, data::Purchases purchaseType,
                                                   const data::GrantTerms& terms) {
    std::string refusal;
    const auto* offer = FindOffer(purchase, purchaseType, refusal);
    if (!offer) return data::OfferGrantResult::Refused(refusal);
    return offer->EnrollToProgress(terms);
}

// Returns a pointer to the catalogue's own offer, which the caller must not delete. On null the
// reason is in refusal and has already been logged here, so callers need not log it again.
const Shop::AbstractPremiumOffer* PurchasedOffersGrant::FindOffer(const data::Purchase& purchase,
                                                                  data::Purchases purchaseType, std::string& refusal) {
    const auto& shop = Shop::Instance();
    try {
        switch (purchase.purchaseType) {
            case data::PurchaseTypes::SameCards: {
                // Required by the lookup but unused here; OfferGrants finds the card again from
                // the offer.
                data::Cards card{};
                return &shop.GetCardsOfferByPurchaseType(purchaseType, card);
            }
            case data::PurchaseTypes::Chest: return &shop.GetChestOfferByPurchaseType(purchaseType);
            case data::PurchaseTypes::Resources: return &shop.GetResourceOfferByPurchaseType(purchaseType);
            case data::PurchaseTypes::VIP: return &shop.vipOffer;
            case data::PurchaseTypes::TemporaryOffer: return &shop.GetTemporaryOfferByPurchaseType(purchaseType);
        }
        // Reached only when the category matches no case above, since each case returns.
        refusal = "Undefined PurchaseType: " + engine::Enum<data::PurchaseTypes>::Name(purchase.purchaseType);
    } catch (const std::exception& e) {
        refusal = e.what();
    }
    engine::Log::Error(refusal);
    return nullptr;
}

}  // namespace economy
