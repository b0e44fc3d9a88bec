#pragma once
// How a shop product enters the player's saved progress. The catalogue's products grant themselves through
// the one installed implementation (the economy installs it at start-up, since the data layer cannot reach
// the saved progress); without one every grant is refused.
//
//   data::IOfferGrants::Install(std::make_shared<economy::OfferGrants>());   // economy::OfferGrants::Install()
//   auto result = offer.EnrollToProgress();                                 // enters, saves, raises its event
#include <memory>

#include "data/economy/OfferGrantResult.h"

namespace data {

class AbstractPurchaseProduct;

class IOfferGrants {
public:
    virtual ~IOfferGrants() = default;

    // Whether the product can be granted now; changes nothing.
    virtual OfferGrantResult Check(const AbstractPurchaseProduct& product) = 0;
    // Checks every entry of the product first, then enters all of them and saves the progress; a refused
    // grant changes nothing.
    virtual OfferGrantResult Grant(const AbstractPurchaseProduct& product) = 0;

    // Puts the implementation in place for the whole run (an empty pointer removes it).
    static void Install(std::shared_ptr<IOfferGrants> grants) { Slot() = std::move(grants); }
    // The installed implementation, or nullptr.
    static IOfferGrants* Installed() { return Slot().get(); }

private:
    static std::shared_ptr<IOfferGrants>& Slot() {
        static std::shared_ptr<IOfferGrants> grants;
        return grants;
    }
};

}  // namespace data
