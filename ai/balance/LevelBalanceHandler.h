#pragma once
// The balance hook of the battle scene against the computer: switched on, the scene skips its opening and
// starts the next battle right after each one, on a profile of its own (the player's profile is never
// written by these battles). Switched off (as shipped) it does nothing.
#include <map>
#include <memory>

#include "ai/nn/NN.h"
#include "battle/level/LevelController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ai {

class LevelBalanceHandler : public engine::Behaviour {
public:
    static constexpr int PROFILE_ID = 901;
    static constexpr const char* BATTLE_SCENE = "BattleLevelAI";

    // Designer data.
    void SetLevelController(battle::LevelController* levelController) { _levelController = levelController; }
    void SetIsTest(bool isTest) { _isTest = isTest; }

protected:
    void Awake() override;

private:
    engine::Ref<battle::LevelController> _levelController;
    bool _isTest = false;
    // Kept for experiments; nothing reads them.
    [[maybe_unused]] std::map<data::Teams, std::shared_ptr<NN>> nns;
    [[maybe_unused]] int _turns = 0;
};

}  // namespace ai
