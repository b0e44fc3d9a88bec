/*
 * Signs in by setting one flag and calls back before returning.
 */
#include "engine/platform/LocalGameServicesAccount.h"

#include "engine/core/Log.h"

namespace engine {

void LocalGameServicesAccount::Authenticate(std::function<void(SignInStatus)> completed) {
    // Set first, so the callback already finds IsAuthenticated true.
    _signedIn = true;
    Log::Message("Signed in to the local game-services account");
    if (completed) completed(SignInStatus::Valid);
}

void LocalGameServicesAccount::ShowAchievementsUI() {
    Log::Message("Achievements are not available offline");
}

}  // namespace engine
