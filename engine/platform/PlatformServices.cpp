/*
 * Hands out one lazily created object per service interface. Getters and setters both reach it
 * through Slot, which fills an empty holder with the local class before returning it.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/platform/DevelopmentStore.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/LocalAppRatingDialog.h"
#include "engine/platform/LocalGameServicesAccount.h"

namespace engine {
namespace {
// Each pair of template arguments has its own static holder, so a getter and its setter must name
// the same pair.
template <class Interface, class Local>
std::unique_ptr<Interface>& Slot() {
    static std::unique_ptr<Interface> service;
    // Tested on each call, so after a setter stores null the next access builds a fresh local
    // service.
    if (!service) service = std::make_unique<Local>();
    return service;
}
}  // namespace

IAnalyticsService& PlatformServices::analytics() { return *Slot<IAnalyticsService, LocalAnalytics>(); }
IGameServicesAccount& PlatformServices::gameServices() {
    return *Slot<IGameServicesAccount, LocalGameServicesAccount>();
}
IAppRatingDialog& PlatformServices::appRating() { return *Slot<IAppRatingDialog, LocalAppRatingDialog>(); }
IPurchaseStore& PlatformServices::purchaseStore() { return *Slot<IPurchaseStore, DevelopmentStore>(); }

void PlatformServices::SetAnalytics(std::unique_ptr<IAnalyticsService> service) {
    // The old service is destroyed here, so references that analytics() returned earlier must no
    // longer be used.
    Slot<IAnalyticsService, LocalAnalytics>() = std::move(service);
}
void PlatformServices::SetGameServices(std::unique_ptr<IGameServicesAccount> service) {
    Slot<IGameServicesAccount, LocalGameServicesAccount>() = std::move(service);
}
void PlatformServices::SetAppRating(std::unique_ptr<IAppRatingDialog> service) {
    Slot<IAppRatingDialog, LocalAppRatingDialog>() = std::move(service);
}
void PlatformServices::SetPurchaseStore(std::unique_ptr<IPurchaseStore> service) {
    Slot<IPurchaseStore, DevelopmentStore>() = std::move(service);
}

}  // namespace engine
