/*
 * Turns the battle scene into an endless loop of test battles when the test switch is on.
 */
#include "ai/balance/LevelBalanceHandler.h"

#include "ai/balance/DeveloperProfile.h"
#include "battle/level/BattleServices.h"
#include "engine/core/Engine.h"

namespace ai {

void LevelBalanceHandler::Awake() {
    if (!_isTest) return;
    // The profile changes before the finish handler exists, so no repeated battle starts on the
    // player's number.
    DeveloperProfile::Enter(PROFILE_ID);
    battle::LevelController& level = *_levelController;
    Own(level.OnStarting().Subscribe([] {}));
    Own(battle::LevelController::OnFinishBattle().Subscribe([](data::Teams) { battle::BattleServices::loadScene(BATTLE_SCENE); }));
    level.SetNeedShowStarting(false);
}

}  // namespace ai
