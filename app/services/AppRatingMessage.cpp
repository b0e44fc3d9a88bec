#include "app/services/AppRatingMessage.h"

#include <exception>
#include <memory>
#include <string>

#include "app/flow/SceneLoader.h"
#include "engine/core/Event.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformServices.h"
#include "framework/utils/CustomDebug.h"

namespace app {
namespace {
struct State {
    // Empty until installed, and again once the dialog it listens to is replaced.
    engine::EventToken showRequested;
    // While a message waits for the lobby: the subscription to the loads of the world it waits in (empty
    // once that world is gone).
    engine::EventToken sceneLoaded;
};

State& S() {
    static State s;
    return s;
}

bool IsLobby(const std::string& sceneName) { return sceneName == SceneLoader::GetSceneName(SceneLoader::Scenes::Lobby); }

// One look at the end of the frame, after the frame's scene load: the lobby that is up then, and was not
// loaded anew in this frame (that load's news showed the message already), is built and stays.
class LobbyUpCheck final : public engine::FrameSystem {
public:
    explicit LobbyUpCheck(void (*show)()) : _show(show) {}
    void EndFrame() override {
        auto& world = engine::World::Current();
        if (!S().sceneLoaded.IsEmpty() && IsLobby(world.activeScene().name)) _show();
        world.RemoveSystem(this);
    }

private:
    void (*_show)();
};
}  // namespace

void AppRatingMessage::Install() {
    auto& s = S();
    if (!s.showRequested.IsEmpty()) return;
    s.showRequested = engine::PlatformServices::appRating().OnShowRequested().Subscribe(&OnShowRequested);
}

bool AppRatingMessage::IsInstalled() { return !S().showRequested.IsEmpty(); }

void AppRatingMessage::ResetForTests() {
    auto& s = S();
    s.showRequested.Remove();
    s.sceneLoaded.Remove();
}

void AppRatingMessage::OnShowRequested() {
    if (!engine::World::HasCurrent()) {
        framework::CustomDebug::LogError("AppRatingMessage: the rating message was asked for with no game running");
        return;
    }
    auto& s = S();
    if (!s.sceneLoaded.IsEmpty()) return;  // one message waits already
    auto& world = engine::World::Current();
    // The lobby being loaded shows it once built; a lobby already up, at the end of the frame (unless the
    // frame loads another scene).
    s.sceneLoaded = world.OnSceneLoaded().Subscribe([](const engine::Scene& scene) {
        if (IsLobby(scene.name)) Show();
    });
    world.AddSystem(std::make_shared<LobbyUpCheck>(&Show));
}

void AppRatingMessage::Show() {
    S().sceneLoaded.Remove();
    try {
        engine::Instantiate(TEMPLATE);
    } catch (const std::exception& e) {
        framework::CustomDebug::LogError(std::string("AppRatingMessage: the rating message cannot be shown: ") + e.what());
    }
}

}  // namespace app
