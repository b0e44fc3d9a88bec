/*
 * Confirms purchases without a payment: Buy queues a call on the current world, and Confirm later
 * logs, raises the notice and answers the buyer, in that order.
 */
#include "engine/platform/DevelopmentStore.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

DevelopmentStore::DevelopmentStore() : _alive(std::make_shared<bool>(true)) {}

DevelopmentStore::~DevelopmentStore() { *_alive = false; }

void DevelopmentStore::Buy(const std::string& productId, Answer onAnswered) {
    // The queued call may outlive the store, so it checks this flag before it touches the captured
    // this pointer. A weak reference is enough, as the destructor ends the flag's life.
    std::weak_ptr<bool> alive = _alive;
    World::Current().InvokeDelayed(nullptr, 0, [this, alive, productId, onAnswered = std::move(onAnswered)] {
        const auto stillThere = alive.lock();
        if (stillThere && *stillThere) Confirm(productId, onAnswered);
    });
}

void DevelopmentStore::Confirm(const std::string& productId, const Answer& onAnswered) {
    Log::Message("Development store: " + productId + " confirmed locally, no payment taken");
    onNotice.Invoke(productId);
    if (onAnswered) onAnswered(PurchaseStoreAnswer::Confirmed);
}

}  // namespace engine
