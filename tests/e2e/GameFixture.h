#pragma once
// The whole game in the test's process, as the play command runs it: every scene registered as the game
// registers them, the splash opened first, the local game services on loopback started by the test, a data
// folder of the test's own, a silent audio back-end, and headless drawing at a phone's 540x960. The world
// runs on a manual clock of 30 frames a second; each frame also lets a millisecond of real time pass, so
// that the loopback server's answers arrive between frames as they would on a device.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/flow/SceneLoader.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/automation/UIDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "framework/services/GameServicesEndpoints.h"
#include "lobby/hub/LobbyUI.h"
#include "progress/Progress.h"
#include "scenes/GameScenes.h"
#include "tests/engine/platform/GameServicesProcess.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/scenes/LobbyServices.h"

namespace e2e {

// Lets a millisecond of real time pass after every frame.
class RealTimeTrickle : public engine::FrameSystem {
public:
    void EndFrame() override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
};

class GameFixture : public ::testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 30;

    GameFixture() : world(std::make_unique<engine::ManualClock>(FRAME_SECONDS)) {
        engine::DataFolder::SetOverride(folder.path());
        scenetest::ForgetTheRun();
        engine::Audio::SetBackend(std::make_unique<engine::SilentAudioBackend>());
        world.AddSystem(std::make_shared<engine::EventSystem>());
        world.AddSystem(renderer);
        world.AddSystem(std::make_shared<RealTimeTrickle>());
        scenes::GameScenes::Register();
    }
    ~GameFixture() override {
        scenetest::ForgetTheRun();
        engine::DataFolder::SetOverride({});
    }

    void SetUp() override {
        if (!std::filesystem::exists(engine::testing::GameServicesProcess::BinaryPath()))
            GTEST_SKIP() << "the game-services binary is not built";
    }


    // The local game services with these switches; the game is pointed at them.
    engine::testing::GameServicesProcess& StartServices(std::vector<std::string> options = {}) {
        servers.push_back(std::make_unique<engine::testing::GameServicesProcess>(std::move(options)));
        PointAt(servers.back()->Base());
        return *servers.back();
    }
    static void PointAt(const std::string& base) { framework::GameServicesEndpoints::SetBaseUrl(base); }
    // A loopback address where nothing listens: a refused connection, as without a network.
    static std::string Nowhere() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(s);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    // The game opens its first scene.
    void Launch() { world.LoadSceneNow(app::SceneLoader::GetSceneName(app::SceneLoader::Scenes::Splash)); }
    // A saved progress whose first battle was played, as a returning player has it, with the test's own
    // changes made before it is saved.
    void SaveAReturningPlayer(const std::function<void(progress::Progress&)>& edit = {}) {
        auto& p = *progress::Progress::Instance();
        p.ModifyByConfigs();
        for (auto& pattern : p.tutorial.patterns) pattern.isCompleted = true;
        p.game.isFirstRun = false;
        if (edit) edit(p);
        p.Save();
        engine::Destroy(p.gameObject());
        world.RunFrame();
        progress::Progress::Forget();
        engine::SettingsStore::CloseDefault();
    }

    // A picture of the screen, kept in the system's temporary folder (cardbattle-e2e) to be looked at.
    void Shot(const std::string& name) {
        const auto dir = std::filesystem::temp_directory_path() / "cardbattle-e2e";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(driver.Screenshot((dir / (name + ".png")).string()));
    }

    lobby::LobbyUI& Lobby() {
        auto* ui = world.FindObjectOfType<lobby::LobbyUI>();
        if (!ui) throw std::logic_error("no lobby on the screen");
        return *ui;
    }
    static progress::Progress& P() { return *progress::Progress::Instance(); }
    // The first object of that name at or below the object (active or not).
    static engine::GameObject* Named(engine::GameObject* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->name() == name) return root;
        for (int i = 0; i < root->transform()->childCount(); ++i)
            if (auto* found = Named(root->transform()->GetChild(i)->gameObject(), name)) return found;
        return nullptr;
    }
    // The lobby offers a pack on its first load of a run; the player closes it.
    void CloseTheOffer() {
        const char* back = "LobbyUI/Dialogs/OfferInfoModal/Body/Back";
        if (!driver.IsActiveAndVisible(back)) return;
        driver.Tap(back);
        driver.WaitSeconds(1);
    }

    std::string ActiveScene() const { return world.activeScene().name; }
    bool WaitForScene(const std::string& name, double seconds) {
        return driver.WaitUntil([&] { return ActiveScene() == name; }, seconds);
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    engine::testing::TempFolder folder;
    engine::LogCapture log;
    std::vector<std::unique_ptr<engine::testing::GameServicesProcess>> servers;
    std::shared_ptr<engine::Renderer> renderer =
        std::make_shared<engine::Renderer>(engine::RendererOptions{true, 540, 960, "e2e"});
    engine::World world;
    engine::UIDriver driver{world, renderer.get()};
};

}  // namespace e2e
