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

// What a grant may take as settled before it was asked.
struct GrantTerms {
    // The player paid while the offer was open: a real-money purchase begun while its offer was active and
    // confirmed by the store later. Its grant no longer asks whether the offer is open (a time-limited
    // offer whose time ran out meanwhile is granted all the same), since the player has paid for it.
    bool isPaidWhileOpen = false;
};

class IOfferGrants {
public:
    virtual ~IOfferGrants() = default;

    // Whether the product can be granted now, on those terms; changes nothing.
    virtual OfferGrantResult Check(const AbstractPurchaseProduct& product, const GrantTerms& terms) = 0;
    // Checks every entry of the product first, then enters all of them and saves the progress; a refused
    // grant changes nothing. A save that fails is logged and leaves the grant entered in memory, for the
    // next save (the auto-saver's) to write: the grant is made.
    virtual OfferGrantResult Grant(const AbstractPurchaseProduct& product, const GrantTerms& terms) = 0;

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
