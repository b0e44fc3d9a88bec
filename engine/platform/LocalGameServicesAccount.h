#pragma once
// A local account standing in for the phone's game services: signing in always succeeds at once, and the
// achievements screen, which has nothing to show offline, only writes a log line.
#include "engine/platform/IGameServicesAccount.h"

namespace engine {

class LocalGameServicesAccount : public IGameServicesAccount {
public:
    void Authenticate(std::function<void(SignInStatus)> completed) override;
    bool IsAuthenticated() const override { return _signedIn; }
    void ShowAchievementsUI() override;

private:
    bool _signedIn = false;
};

}  // namespace engine
