#pragma once
// The lobby scene built by its scene builder and run headless on a manual clock of 30 frames a second, in a
// data folder of the test's own, with a manual server clock, a silent audio back-end that records what
// played, the background services brought up as the start-up will bring them up, and a fresh saved
// progress. The run's scene loads are counted from none, as in a fresh run of the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/difficulty/ComplexitySystem.h"
#include "ai/difficulty/MMRSystem.h"
#include "app/startup/Splash.h"
#include "battle/level/BattleServices.h"
#include "battle/level/Logger.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "economy/timed/FortuneWheelHandler.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/automation/UIDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "framework/localization/Localizer.h"
#include "framework/services/ManualServerClock.h"
#include "framework/services/ServerClock.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "lobby/hub/LobbyController.h"
#include "lobby/hub/LobbyUI.h"
#include "lobby/tutorial/LobbySceneTutorial.h"
#include "progress/Progress.h"
#include "scenes/lobby/LobbyScene.h"
#include "tests/scenes/LobbyServices.h"
#include "tests/engine/platform/TempFolder.h"

namespace scenetest {

class LobbyFixture : public ::testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 30;
    // A scene with nothing in it, to leave the lobby for.
    static constexpr const char* NO_SCENE = "LobbyTest/Nothing";

    LobbyFixture()
        : serverClock(std::make_shared<framework::ManualServerClock>(framework::DateTime(2026, 3, 2, 10, 0, 0))),
          world(std::make_unique<engine::ManualClock>(FRAME_SECONDS)) {
        world.AddSystem(std::make_shared<engine::EventSystem>());
        engine::DataFolder::SetOverride(folder.path());
        progress::Progress::Forget();
        framework::ServerClock::Set(serverClock);
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        audio = backend.get();
        engine::Audio::SetBackend(std::move(backend));
        framework::SoundManager::SetVolumes(nullptr);
        framework::SoundManagerTemplate::Register();
        // The texts as the start-up brings them up, with the hook that keeps the chosen language saved.
        framework::Localizer::Reset();
        app::Splash::InitLocalizer();
        framework::Localizer::Change(framework::Languages::EN);
        scenes::LobbyScene::Register();
        engine::World::RegisterScene(NO_SCENE, [] {});
        battle::Logger::ResetForTests();
    }
    ~LobbyFixture() override {
        StopServices();
        battle::BattleServices::Reset();
        battle::Logger::ResetForTests();
        framework::SoundManager::SetVolumes(nullptr);
        app::Splash::ResetForTests();
        framework::Localizer::Change(framework::Languages::EN);
        progress::Progress::Forget();
        engine::SettingsStore::CloseDefault();
        engine::DataFolder::SetOverride({});
        framework::ServerClock::Reset();
    }

    static progress::Progress& P() { return *progress::Progress::Instance(); }

    // Loads the lobby with the services running, as the start-up leaves the game; the lobby's start runs
    // on the first frame.
    void Open() {
        P().ModifyByConfigs();
        StartLobbyServices();
        battle::BattleServices::loadScene = [this](const std::string& scene) { loadedScenes.push_back(scene); };
        world.LoadSceneNow(scenes::LobbyScene::SCENE);
    }
    void OpenAndStart() {
        Open();
        RunFrames(1);
    }
    // The run ends: the lobby goes, the progress saves itself on the way out, the store closes; the next
    // Open loads everything anew from the file.
    void Restart() {
        world.LoadSceneNow(NO_SCENE);
        // The services first: one that asks for the progress while it goes would make a new one.
        StopServices();
        engine::Destroy(P().gameObject());
        RunFrames(1);
        progress::Progress::Forget();
        engine::SettingsStore::CloseDefault();
        // A fresh run's texts start in English until the saved language is selected.
        app::Splash::ResetForTests();
        framework::Localizer::Reset();
        app::Splash::InitLocalizer();
    }

    // The lobby's services stopped, and those that keep state for a run forgotten.
    static void StopServices() { StopAndForgetServices(); }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) world.RunFrame();
    }
    // Moves the server clock and the game clock on together.
    void RunSeconds(double seconds) {
        const int frames = static_cast<int>(seconds / FRAME_SECONDS + 0.5);
        for (int i = 0; i < frames; ++i) {
            serverClock->Advance(framework::TimeSpan::FromMilliseconds(FRAME_SECONDS * 1000));
            world.RunFrame();
        }
    }

    static lobby::LobbyUI& UI() { return *engine::FindObjectOfType<lobby::LobbyUI>(); }
    static lobby::LobbyController& Hub() { return *engine::FindObjectOfType<lobby::LobbyController>(); }
    static lobby::MainCategoriesController& MainTabs() { return UI().MainCategoriesController(); }

    // A tap on the object as a player's finger would make it.
    void Tap(engine::Component* target) {
        driver.Tap(target->gameObject()->Path());
        RunFrames(1);
    }
    // A tap on a main tab's button.
    void TapMainTab(lobby::MainCategoriesController::Categories tab) {
        Tap(MainTabs().CategoriesButtons().Item(tab).Get());
    }

    // The clip names the effects channel played, in order.
    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> clips;
        for (const auto& play : audio->Plays()) clips.push_back(play.clip);
        return clips;
    }
    static std::string SFXName(framework::SFXs sfx) {
        return framework::SoundManager::Instance()->SFXsClips()[sfx]->name();
    }
    static std::string MusicName(framework::Musics music) {
        return framework::SoundManager::Instance()->MusicsClips()[music]->name();
    }

    engine::LogCapture log;
    engine::testing::TempFolder folder;
    std::shared_ptr<framework::ManualServerClock> serverClock;
    engine::SilentAudioBackend* audio = nullptr;
    engine::World world;
    engine::UIDriver driver{world};
    std::vector<std::string> loadedScenes;
};

}  // namespace scenetest
