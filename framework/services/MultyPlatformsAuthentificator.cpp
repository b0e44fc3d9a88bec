/*
 * Forwards sign-in, status and achievements calls to one shared AndroidAuthenticator. Whichever
 * call comes first creates it, and it then lives until the program ends, so all callers see the
 * same sign-in state.
 */
#include "framework/services/MultyPlatformsAuthentificator.h"

#include "framework/services/AndroidAuthenticator.h"

namespace framework {

IAuthenticator& MultyPlatformsAuthentificator::Authenticator() {
    static const std::unique_ptr<IAuthenticator> authenticator = std::make_unique<AndroidAuthenticator>();
    return *authenticator;
}

void MultyPlatformsAuthentificator::Authenticate(std::function<void(IAuthenticator::Status)> onComlete) {
    Authenticator().Authenticate(std::move(onComlete));
}
bool MultyPlatformsAuthentificator::IsAuthenticated() { return Authenticator().IsAuthenticated(); }
void MultyPlatformsAuthentificator::ShowAchievementsUI() { Authenticator().ShowAchievementsUI(); }

}  // namespace framework
