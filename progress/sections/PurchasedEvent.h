#pragma once
// The news that a real-money offer was granted, carrying its variant. It lives here, beside the saved
// purchase counters (PremiumShop::PurchasesData), below both ends: the shop's real-money grant raises it
// once per completed purchase, after the counter was saved; the difficulty listens to it (a paying player
// gets an easier opponent).
#include "data/economy/Purchases.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace progress {

class PurchasedEvent {
public:
    PurchasedEvent() = delete;

    static engine::EventView<data::Purchases> OnPurchased() {
        return engine::EventView<data::Purchases>(onPurchased);
    }
    // Called by the grant after the product's contents were granted and counted.
    static void Raise(data::Purchases purchase) { onPurchased.Invoke(purchase); }

private:
    static inline engine::Event<data::Purchases> onPurchased;
};

}  // namespace progress
