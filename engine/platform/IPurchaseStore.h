#pragma once
// The platform's store for real-money products: the game asks it to buy a product id and hears the answer
// later, on the main thread. Only a confirmed purchase is granted.
#include <functional>
#include <string>

namespace engine {

enum class PurchaseStoreAnswer {
    Confirmed,  // paid: the product is the player's
    Cancelled,  // the player gave up
    Failed,     // the store could not take the payment
};

class IPurchaseStore {
public:
    using Answer = std::function<void(PurchaseStoreAnswer)>;

    virtual ~IPurchaseStore() = default;
    // Starts buying the product; onAnswered runs once, on a later frame, on the main thread.
    virtual void Buy(const std::string& productId, Answer onAnswered) = 0;
};

}  // namespace engine
