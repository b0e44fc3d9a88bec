/*
 * Hooks the battle scene's events for learning runs: Awake does nothing unless learning is on,
 * otherwise it enters the separate profile before subscribing. A finished battle leads to
 * OnFinishBattle, which saves and then reloads the scene, while too many ended turns reload it
 * without saving.
 */
#include "ai/nn/LevelNNHandler.h"

#include <exception>

#include "ai/balance/DeveloperProfile.h"
#include "battle/level/BattleServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace ai {

std::filesystem::path LevelNNHandler::PathToNN() const { return engine::DataFolder::Path() / _weightsFile; }

void LevelNNHandler::Awake() {
    if (!_isLearn) return;
    DeveloperProfile::Enter(PROFILE_ID);
    battle::LevelController& level = *_levelController;
    Own(level.OnStarting().Subscribe([] {}));
    Own(level.PlayersTurnsController().OnEndTurn().Subscribe([this](data::Teams) {
        // The count is raised before the test, so 70 ended turns are allowed and the 71st reloads
        // the scene.
        if (++_turns > MAX_TURNS) battle::BattleServices::loadScene(BATTLE_SCENE);
    }));
    Own(battle::LevelController::OnFinishBattle().Subscribe([this](data::Teams winner) { OnFinishBattle(winner); }));
    level.SetNeedShowStarting(false);
}

void LevelNNHandler::OnFinishBattle(data::Teams winner) {
    // Without a network for the winner there is nothing to save, and only the reload below
    // happens.
    if (auto it = nns.find(winner); it != nns.end() && it->second) {
        try {
            const auto path = PathToNN();
            if (!it->second->SaveData(path)) engine::Log::Error("The winning network could not be saved to " + path.string());
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("The winning network could not be saved: ") + e.what());
        }
    }
    // The next battle starts whatever became of the save.
    battle::BattleServices::loadScene(BATTLE_SCENE);
}

}  // namespace ai
