#include "ai/balance/LevelBalanceHandler.h"

#include "ai/balance/DeveloperProfile.h"
#include "engine/core/Engine.h"

namespace ai {

void LevelBalanceHandler::Awake() {
    if (!_isTest) return;
    DeveloperProfile::Enter(PROFILE_ID);
    battle::LevelController& level = *_levelController;
    Own(level.OnStarting().Subscribe([] {}));
    Own(battle::LevelController::OnFinishBattle().Subscribe([](data::Teams) { engine::World::Current().LoadScene(BATTLE_SCENE); }));
    level.SetNeedShowStarting(false);
}

}  // namespace ai
