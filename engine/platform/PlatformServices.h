#pragma once
// The phone services of this build, one implementation each: the local stand-ins unless a start-up or a
// test put another in place. They live for the whole run.
#include <memory>

#include "engine/platform/IAnalyticsService.h"
#include "engine/platform/IAppRatingDialog.h"
#include "engine/platform/IGameServicesAccount.h"
#include "engine/platform/IPurchaseStore.h"

namespace engine {

class PlatformServices {
public:
    static IAnalyticsService& analytics();
    static IGameServicesAccount& gameServices();
    static IAppRatingDialog& appRating();
    // The store of real-money products (the development store unless one is set).
    static IPurchaseStore& purchaseStore();

    // Replace an implementation; an empty pointer goes back to the local stand-in.
    static void SetAnalytics(std::unique_ptr<IAnalyticsService> service);
    static void SetGameServices(std::unique_ptr<IGameServicesAccount> service);
    static void SetAppRating(std::unique_ptr<IAppRatingDialog> service);
    static void SetPurchaseStore(std::unique_ptr<IPurchaseStore> service);
};

}  // namespace engine
