#pragma once
// The game's one door to the game-services account: sign-in, its status and the achievements screen.
// Start-up signs in when the player is not signed in and does not wait; the statistics dialog opens the
// achievements. The implementation is fixed on first use: this build takes the platform's.
#include <functional>
#include <memory>

#include "framework/services/IAuthenticator.h"

namespace framework {

class MultyPlatformsAuthentificator {
public:
    static void Authenticate(std::function<void(IAuthenticator::Status)> onComlete = {});
    static bool IsAuthenticated();
    static void ShowAchievementsUI();

private:
    static IAuthenticator& Authenticator();
};

}  // namespace framework
