#pragma once
// The news that a real-money offer was granted, carrying its product. The shop's grant raises it once per
// completed purchase; the difficulty listens to it (a paying player gets an easier opponent).
#include "data/economy/Purchases.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace ai {

class PurchasedEvent {
public:
    PurchasedEvent() = delete;

    static engine::EventView<data::Purchases> OnPurchased() {
        return engine::EventView<data::Purchases>(onPurchased);
    }
    // Called by the grant after the product's contents were granted.
    static void Raise(data::Purchases purchase) { onPurchased.Invoke(purchase); }

private:
    static inline engine::Event<data::Purchases> onPurchased;
};

}  // namespace ai
