#pragma once
// Sign-in through the platform's game-services account (on this desktop build, the engine's platform
// services, whose local account stands in for the phone's).
#include <string>

#include "framework/services/IAuthenticator.h"

namespace framework {

class AndroidAuthenticator final : public IAuthenticator {
public:
    static constexpr const char* ERROR_TEXT = "Failed to retrieve the game services authorization code";

    // The server-side access code of the last successful sign-in, kept in memory only and never logged;
    // the local account hands out none.
    static inline std::string Token;
    // Set when a sign-in fails.
    static inline std::string Error;

    void Authenticate(std::function<void(Status)> onComlete) override;
    bool IsAuthenticated() override;
    void ShowAchievementsUI() override;
};

}  // namespace framework
