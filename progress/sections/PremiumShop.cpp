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
