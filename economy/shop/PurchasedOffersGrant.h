#pragma once
// The grant of real-money offers, one object for the run. The lobby hands it the product id of a variant's
// record (PurchaseConfig): Buy checks the id and the grant, asks the platform's store, and grants only what
// the store confirms (Complete). Complete grants the offer that carries the variant in the record's
// category, counts the variant in the saved progress, saves, and raises onPurchased (and the difficulty's
// progress::PurchasedEvent) with the variant.
//
// - A purchase begun (Buy) while its offer could be granted is granted when the store confirms it, even
//   when the offer's time ran out meanwhile: the player has paid. While such a purchase waits for the store,
//   a second Buy of the same offer is refused, so that a one-time offer is not paid for twice.
// - A save that fails after the grant is logged; the grant and the count stay in memory for the next save.
//
//   economy::PurchasedOffersGrant::Instance().Buy(data::PurchaseConfig::Instance().GetByPurchaseType(v).productId);
#include <set>
#include <string>

#include "data/economy/IOfferGrants.h"
#include "data/economy/OfferGrantResult.h"
#include "data/economy/PremiumShopConfig.h"
#include "data/economy/PurchaseConfig.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/platform/IPurchaseStore.h"

namespace economy {

class PurchasedOffersGrant {
public:
    static PurchasedOffersGrant& Instance();

    // Raised with the variant of every completed grant, after the progress was saved.
    engine::EventView<data::Purchases> OnPurchased() { return engine::EventView<data::Purchases>(onPurchased); }

    // The one entry for a real-money variant. An unknown product id, an offer that would not be granted
    // now, or an offer whose purchase waits for the store already, is logged and refused (false) before the
    // store is asked. Otherwise the store is asked (true): its confirmation completes the grant as paid
    // while open (GrantTerms::isPaidWhileOpen); a cancellation or a failure grants and counts nothing.
    bool Buy(const std::string& productId);
    // The whole grant of the variant with this product id: the offer's grant, then the counter, the save
    // and onPurchased. An unknown id, a category without an offer carrying the variant, or a refused grant
    // is logged and refused; nothing is counted, saved or raised then. A listener of onPurchased that throws
    // is logged; the difficulty still hears the purchase.
    data::OfferGrantResult Complete(const std::string& productId) { return Complete(productId, {}); }
    // Grants the offer that serves the variant purchaseType in the category of the record; false when the
    // category has no such offer, or the offer's grant refused.
    bool EnrollToProgress(const data::Purchase& purchase, data::Purchases purchaseType);

private:
    PurchasedOffersGrant() = default;

    // The offer of the category that carries the variant, or nullptr with the reason (logged).
    static const data::PremiumShopConfig::AbstractPremiumOffer* FindOffer(const data::Purchase& purchase,
                                                                          data::Purchases purchaseType,
                                                                          std::string& refusal);
    data::OfferGrantResult Grant(const data::Purchase& purchase, data::Purchases purchaseType,
                                 const data::GrantTerms& terms);
    // Complete on those terms (a purchase the store confirmed is paid while open).
    data::OfferGrantResult Complete(const std::string& productId, const data::GrantTerms& terms);
    void OnStoreAnswered(const std::string& productId, int offerId, engine::PurchaseStoreAnswer answer);

    engine::Event<data::Purchases> onPurchased;
    std::set<int> _waiting;  // the ids of the offers whose purchase the store has not answered yet
};

}  // namespace economy
