#pragma once
// Signing the player in to the game-services account, the sign-in status, and the achievements screen.
#include <functional>

#include "engine/core/Enum.h"

namespace framework {

class IAuthenticator {
public:
    enum class Status {
        Valid = 0,   // signed in
        Failed = 1,  // not signed in; start-up tries again on the next launch
    };
    ENGINE_ENUM_IN_CLASS(Status, "IAuthenticator.Status", Valid, Failed)

    virtual ~IAuthenticator() = default;
    // Starts the sign-in and returns at once; onComlete (may be empty) gets the outcome.
    virtual void Authenticate(std::function<void(Status)> onComlete) = 0;
    virtual bool IsAuthenticated() = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace framework
