/*
 * Passes sign-in and account calls to the platform's game services and translates the sign-in
 * result into this interface's Status.
 */
#include "framework/services/AndroidAuthenticator.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"

namespace framework {

void AndroidAuthenticator::Authenticate(std::function<void(Status)> onComlete) {
    // Captures a copy of the callback and not this, so the lambda does not depend on the
    // authenticator's lifetime; Error is static.
    engine::PlatformServices::gameServices().Authenticate([onComlete](engine::SignInStatus status) {
        if (status == engine::SignInStatus::Valid) {
            engine::Log::Message("Login successful");
            if (onComlete) onComlete(Status::Valid);
            return;
        }
        // Stored before the callback, which can therefore read it; a later success does not clear
        // it.
        Error = ERROR_TEXT;
        engine::Log::Message("Login Unsuccessful");
        if (onComlete) onComlete(Status::Failed);
    });
}

bool AndroidAuthenticator::IsAuthenticated() { return engine::PlatformServices::gameServices().IsAuthenticated(); }

void AndroidAuthenticator::ShowAchievementsUI() { engine::PlatformServices::gameServices().ShowAchievementsUI(); }

}  // namespace framework
