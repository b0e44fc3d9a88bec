/*
 * Decides from the server clock whether a shop offer is open, and finds an offer's size through
 * its product in the catalogue.
 */
#include "progress/sections/PremiumShop.h"

#include "framework/services/ServerClock.h"
#include "framework/utils/GameFuncs.h"

namespace progress {

namespace {
bool IsTimeUp(framework::DateTime end) {
    return framework::GameFuncs::IsTimeUp(framework::Difference(framework::ServerClock::Now(), end));
}
}  // namespace

bool PremiumShop::Offers::Offer::IsActive() const {
    if (type == Types::Default) return true;
    return isEnable && !IsTimeUp(dateTimeEnd);
}

bool PremiumShop::Offers::Offer::CloseWhenTimeIsUp() {
    // isEnable is not looked at, so an offer already taken is closed as well.
    if (type == Types::Default || !IsTimeUp(dateTimeEnd)) return false;
    dateTimeEnd = framework::DateTime::MinValue();
    return true;
}

bool PremiumShop::Offers::HasSize(const Offer& offer, data::PremiumShopConfig::AbstractPremiumOffer::Sizes size) {
    const auto* product = data::PremiumShopConfig::Instance().GetOfferById(offer.id);
    // A record whose product is not in the catalogue matches no size.
    return product && product->Size() == size;
}

}  // namespace progress
