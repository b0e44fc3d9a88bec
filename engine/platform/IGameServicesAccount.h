#pragma once
// The player's game-services account: sign-in, its status and the achievements screen.
#include <functional>

namespace engine {

enum class SignInStatus {
    Valid = 0,   // signed in
    Failed = 1,  // not signed in; the game goes on without the account
};

class IGameServicesAccount {
public:
    virtual ~IGameServicesAccount() = default;
    // Starts the sign-in; `completed` (may be empty) gets the outcome, on the main thread.
    virtual void Authenticate(std::function<void(SignInStatus)> completed) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace engine
