#pragma once
// Sign-in for runs inside the editor: always signed in, no achievements screen.
#include "framework/services/IAuthenticator.h"

namespace framework {

class EditorAuthenticator final : public IAuthenticator {
public:
    void Authenticate(std::function<void(Status)> onComlete) override {
        if (onComlete) onComlete(Status::Valid);
    }
    bool IsAuthenticated() override { return true; }
    void ShowAchievementsUI() override {}
};

}  // namespace framework
