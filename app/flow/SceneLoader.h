#pragma once
// Every scene switch of the game goes through here: the scenes by number and by the name the engine loads,
// the news before and right after each switch, the scene last asked for, and the target of the waiting scene
// for switches that pass through it.
//
//   app::SceneLoader::LoadScene(app::SceneLoader::Scenes::Lobby);
//   app::SceneLoader::LoadSceneWithPreloader(app::SceneLoader::Scenes::BattleTutorial);  // two switches
//
// onSceneLoading is raised before the engine is asked (the start-up saves the progress there) and
// onSceneLoaded right after it, before the new scene's objects exist: the engine switches at the end of the
// frame. A listener of onSceneLoading that throws is logged and the switch still happens, so a failed save
// never leaves the buttons dead.
#include <optional>
#include <string>
#include <string_view>

#include "battle/level/Logger.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace app {

class SceneLoader {
public:
    // The scene table lives beside the battle and the lobby, which count and name scenes too.
    using Scenes = battle::Scenes;

    SceneLoader() = delete;

    static void LoadScene(Scenes scene);
    // Stores the target, then loads the preloader, which loads the target after its wait.
    static void LoadSceneWithPreloader(Scenes scene);
    static void ReloadCurrentScene();
    static std::string GetSceneName(Scenes scene);
    // The scene the engine loads by that name; none for a name of no scene of the table.
    static std::optional<Scenes> FindByName(std::string_view name);

    // The scene last passed to LoadScene (Splash until the first call).
    static Scenes Current() { return s_current; }
    // The scene the preloader loads after its wait (Splash until set).
    static Scenes PreloaderTargetSceneLoad() { return s_preloaderTargetSceneLoad; }

    static engine::EventView<Scenes> OnSceneLoading() { return engine::EventView<Scenes>(s_onSceneLoading); }
    static engine::EventView<Scenes> OnSceneLoaded() { return engine::EventView<Scenes>(s_onSceneLoaded); }

    // Back to a fresh run: Splash, no listeners (tests).
    static void ResetForTests();

private:
    static inline Scenes s_current = Scenes::Splash;
    static inline Scenes s_preloaderTargetSceneLoad = Scenes::Splash;
    static inline engine::Event<Scenes> s_onSceneLoading;
    static inline engine::Event<Scenes> s_onSceneLoaded;
};

}  // namespace app
