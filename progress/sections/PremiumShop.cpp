// g++ 12 at -O3 reports a false -Wrestrict in the shop catalogue's inline caption texts (string
// concatenation); the catalogue is made in this file, so the warning is silenced for it here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include "progress/sections/PremiumShop.h"

#include "framework/services/ServerClock.h"
#include "framework/utils/GameFuncs.h"

namespace progress {

bool PremiumShop::Offers::Offer::IsActive() const {
    if (type == Types::Default) return true;
    return isEnable && !framework::GameFuncs::IsTimeUp(framework::Difference(framework::ServerClock::Now(), dateTimeEnd));
}

bool PremiumShop::Offers::HasSize(const Offer& offer, data::PremiumShopConfig::AbstractPremiumOffer::Sizes size) {
    const auto* product = data::PremiumShopConfig::Instance().GetOfferById(offer.id);
    return product && product->Size() == size;
}

}  // namespace progress
