/*
 * Funnels the direct, preloader and reload switches through LoadScene, which raises an event on
 * both sides of the engine call. The current scene and the preloader's target are static, so they
 * outlast the scenes themselves. Names come from the battle layer's table.
 */
#include "app/flow/SceneLoader.h"

#include <exception>

#include "engine/core/World.h"
#include "framework/utils/CustomDebug.h"

namespace app {

void SceneLoader::LoadScene(Scenes scene) {
    if (!s_onSceneLoading.Empty()) {
        try {
            s_onSceneLoading.Invoke(scene);
        } catch (const std::exception& e) {
            framework::CustomDebug::LogError("A listener of onSceneLoading failed before the switch to " +
                                             GetSceneName(scene) + ": " + e.what());
        }
    }
    // Set after the loading listeners have run, so during that event Current() still gives the
    // scene being left.
    s_current = scene;
    engine::World::Current().LoadScene(GetSceneName(scene));
    if (!s_onSceneLoaded.Empty()) s_onSceneLoaded.Invoke(scene);
}

void SceneLoader::LoadSceneWithPreloader(Scenes scene) {
    s_preloaderTargetSceneLoad = scene;
    LoadScene(Scenes::Preloader);
}

void SceneLoader::ReloadCurrentScene() { LoadScene(s_current); }

std::string SceneLoader::GetSceneName(Scenes scene) { return battle::GetSceneName(scene); }

std::optional<SceneLoader::Scenes> SceneLoader::FindByName(std::string_view name) {
    return battle::FindSceneByName(name);
}

void SceneLoader::ResetForTests() {
    s_current = Scenes::Splash;
    s_preloaderTargetSceneLoad = Scenes::Splash;
    s_onSceneLoading.Clear();
    s_onSceneLoaded.Clear();
}

}  // namespace app
