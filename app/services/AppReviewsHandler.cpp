/*
 * Carries a qualifying win over to the next lobby load, where the rating dialog opens. The battle
 * listener only checks the conditions and arms a scene listener; the scene listener disarms
 * itself, marks the save and shows the dialog. Both work on one shared state, in which the battle
 * subscription and the wait for the lobby end separately.
 */
#include "app/services/AppReviewsHandler.h"

#include "battle/level/LevelController.h"
#include "engine/core/Event.h"
#include "framework/services/AppReviews.h"
#include "progress/Progress.h"

namespace app {
namespace {
struct State {
    bool isRunning = false;
    engine::ScopedSubscription finishBattle;
    // Set while a prompt waits for the lobby: one subscription however many wins qualified before it.
    bool isWaitingForLobby = false;
    engine::ScopedSubscription sceneLoaded;
};

State& S() {
    static State s;
    return s;
}
}  // namespace

void AppReviewsHandler::Run() {
    auto& s = S();
    s.isRunning = true;
    s.finishBattle = battle::LevelController::OnFinishBattle().Subscribe(&LevelController_onFinishBattle);
}

void AppReviewsHandler::Stop() {
    auto& s = S();
    s.finishBattle.Reset();
    s.isRunning = false;
}

bool AppReviewsHandler::IsRunning() { return S().isRunning; }

void AppReviewsHandler::ResetForTests() {
    Stop();
    S().sceneLoaded.Reset();
    S().isWaitingForLobby = false;
}

void AppReviewsHandler::LevelController_onFinishBattle(data::Teams winner) {
    if (winner != data::Teams::Team_1) return;
    auto* progress = progress::Progress::Instance();
    if (!progress) return;
    // The bound itself does not qualify: a count of 20 returns here, 21 goes on.
    if (progress->player.statistics.DefaultBattleLevel().Played() <= NEED_PLAYED_BATTLES) return;
    if (progress->game.isShowedAppReview) return;
    auto& s = S();
    if (s.isWaitingForLobby) return;
    s.isWaitingForLobby = true;
    s.sceneLoaded = SceneLoader::OnSceneLoaded().Subscribe(&SceneLoader_onSceneLoaded);
}

void AppReviewsHandler::SceneLoader_onSceneLoaded(SceneLoader::Scenes scene) {
    if (scene != SceneLoader::Scenes::Lobby) return;
    auto& s = S();
    // The wait ends before the dialog opens, so a later lobby load finds no listener and cannot
    // prompt again for the same win.
    s.sceneLoaded.Reset();
    s.isWaitingForLobby = false;
    if (auto* progress = progress::Progress::Instance()) progress->game.isShowedAppReview = true;
    framework::AppReviews::Show();
}

}  // namespace app
