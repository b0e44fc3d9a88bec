#pragma once
// Asks the player once in the life of a save to rate the game: after a won battle, once more than 20 normal
// battles were played, the platform's rating dialog is shown as the lobby is loaded again.
//
// The battle's own statistics are entered after this service hears the battle's end, so the count read then
// does not hold that battle yet: the first battle that can prompt is the twenty-second, if it is won. The
// flag of the save is set before the dialog opens, whatever the player then does in it. Several qualifying
// wins before the lobby is loaded wait for it together: one prompt.
#include "app/flow/SceneLoader.h"
#include "data/enums/Teams.h"

namespace app {

class AppReviewsHandler {
public:
    // More battles played than this before a won one.
    static constexpr int NEED_PLAYED_BATTLES = 20;

    AppReviewsHandler() = delete;

    // Listens to the end of every battle.
    static void Run();
    // Stops listening to the battles' ends; a prompt already waiting for the lobby still comes.
    static void Stop();
    static bool IsRunning();

    // Stopped, with no prompt waiting (tests).
    static void ResetForTests();

private:
    static void LevelController_onFinishBattle(data::Teams winner);
    static void SceneLoader_onSceneLoaded(SceneLoader::Scenes scene);
};

}  // namespace app
