/*
 * Looks up real-money variants by store product id: both throwing lookups go through
 * FindByProductId, a linear scan that reports a miss as nullptr, and turn that miss into a
 * std::logic_error.
 */
#include "data/economy/PurchaseConfig.h"

#include <stdexcept>

namespace data {

namespace {
[[noreturn]] void UndefinedProductId(const std::string& productId) {
    throw std::logic_error("Undefined ProductId: " + productId);
}
}  // namespace

const Purchase* PurchaseConfig::FindByProductId(const std::string& productId, Purchases* purchaseType) const {
    for (const auto& entry : _purchases.Entries())
        if (entry.Value().productId == productId) {
            // Written only on a match, so after a nullptr result the caller's variable keeps its
            // old value.
            if (purchaseType) *purchaseType = entry.Key();
            return &entry.Value();
        }
    return nullptr;
}

const Purchase& PurchaseConfig::GetByProductId(const std::string& productId) const {
    const Purchase* purchase = FindByProductId(productId);
    if (!purchase) UndefinedProductId(productId);
    return *purchase;
}

Purchases PurchaseConfig::GetPurchaseTypeByProductId(const std::string& productId) const {
    Purchases type{};
    if (!FindByProductId(productId, &type)) UndefinedProductId(productId);
    return type;
}

}  // namespace data
