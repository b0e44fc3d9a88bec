/*
 * Waits out _time, and reads the stored target only then, just before loading it.
 */
#include "app/flow/Preloader.h"

#include "app/flow/SceneLoader.h"

namespace app {

void Preloader::Start() { StartCoroutine(Wait()); }

engine::Coroutine Preloader::Wait() {
    co_await engine::WaitForSeconds(_time);
    SceneLoader::LoadScene(SceneLoader::PreloaderTargetSceneLoad());
}

}  // namespace app
