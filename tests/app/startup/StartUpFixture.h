#pragma once
// The splash scene built by its scene builder and run headless on a manual clock of 1 ms frames, in a data
// folder of the test's own, with the local game services started for the probe and the time sources, empty
// stand-ins for the scenes the start-up switches to, and the bar's random offsets scripted. Every frame the
// fixture writes down, with the game time in milliseconds, what the start-up showed and said: the bar's new
// targets, the dialogs shown and hidden, the error lines, the launch and the scene switches.
//
// The probe and the time sources answer in real time, so frames run at a real pace (a real millisecond
// slept per frame, the game clock never ahead of the real one) until the network steps are over.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/flow/SceneLoader.h"
#include "app/startup/Splash.h"
#include "battle/level/BattleServices.h"
#include "battle/level/Logger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/automation/UIDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localizer.h"
#include "framework/services/GameLaunch.h"
#include "framework/services/GameServicesEndpoints.h"
#include "framework/services/InternetConectionChecker.h"
#include "framework/services/ManualServerClock.h"
#include "framework/services/ServerClock.h"
#include "framework/services/ServerTime.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/SmoothBarUI.h"
#include "progress/Progress.h"
#include "scenes/startup/SplashScene.h"
#include "tests/engine/platform/GameServicesProcess.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/scenes/LobbyServices.h"

namespace startuptest {

using Scenes = app::SceneLoader::Scenes;

// The bar's offsets (the draws between -0.07 and -0.01) and, when scripted, the pauses between the steps
// (the draws of the given range) come from scripts; every other draw of the game from a seeded generator.
class SplashDraws final : public engine::IRandomSource {
public:
    static constexpr float OFFSET_MIN = -0.07f;
    static constexpr float OFFSET_MAX = -0.01f;

    void ScriptPauses(float min, float max, const std::vector<float>& pauses) {
        _pauseMin = min;
        _pauseMax = max;
        for (float pause : pauses) _pauses.PushFloat(pause);
    }
    void ScriptOffsets(const std::vector<float>& offsets) {
        for (float offset : offsets) _offsets.PushFloat(offset);
    }
    std::size_t PendingOffsets() const { return _offsets.PendingFloats(); }
    std::size_t PendingPauses() const { return _pauses.PendingFloats(); }

    float Value() override { return _rest.Value(); }
    float Range(float min, float max) override {
        if (min == OFFSET_MIN && max == OFFSET_MAX) return _offsets.Range(min, max);
        if (_pauseMin && min == *_pauseMin && max == *_pauseMax) return _pauses.Range(min, max);
        return _rest.Range(min, max);
    }
    int Range(int min, int maxExclusive) override { return _rest.Range(min, maxExclusive); }

private:
    engine::ScriptedRandomSource _offsets;
    engine::ScriptedRandomSource _pauses;
    std::optional<float> _pauseMin, _pauseMax;
    engine::SeededRandomSource _rest{20260302};
};

// Stand-in scenes under the names the start-up switches to, each of one empty object named after the scene
// ("LobbyStandIn"); the builders registered before come back after.
class StandInScenes {
public:
    explicit StandInScenes(std::vector<std::string> names) {
        for (auto& name : names) {
            if (const auto* builder = engine::SceneRegistry::Find(name)) _earlier.emplace_back(name, *builder);
            engine::World::RegisterScene(name, [name] { engine::GameObject::Create(name + "StandIn"); });
        }
    }
    ~StandInScenes() {
        for (auto& [name, builder] : _earlier) engine::World::RegisterScene(name, builder);
    }
    StandInScenes(const StandInScenes&) = delete;
    StandInScenes& operator=(const StandInScenes&) = delete;

private:
    std::vector<std::pair<std::string, engine::SceneBuilder>> _earlier;
};

// A port nothing listens on: a server that was started and stopped.
inline int ClosedPort() {
    engine::testing::GameServicesProcess gone;
    const int port = gone.port();
    gone.Stop();
    return port;
}
inline std::string BaseOf(int port) { return "http://127.0.0.1:" + std::to_string(port); }

class StartUpFixture : public ::testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 0.001;
    static constexpr const char* TIME_V1 = "/time/minutes";
    static constexpr const char* TIME_V2 = "/dlc/timer/time.php";
    // The bar's offsets of one start-up, scripted for every test.
    static inline const std::vector<float> OFFSETS = {-0.07f, -0.01f, -0.04f, -0.025f, -0.055f};

    struct Mark {
        long ms;
        std::string what;
    };

    StartUpFixture()
        : serverClock(std::make_shared<framework::ManualServerClock>(framework::DateTime(2026, 3, 2, 10, 0, 0))),
          draws(std::make_shared<SplashDraws>()),
          world(std::make_unique<engine::ManualClock>(FRAME_SECONDS)) {
        if (const char* locale = std::getenv("LC_ALL")) _savedLocale = locale;
        world.AddSystem(std::make_shared<engine::EventSystem>());
        engine::DataFolder::SetOverride(folder.path());
        progress::Progress::Forget();
        framework::ServerTime::Reset();
        framework::ServerClock::Reset();
        framework::GameServicesEndpoints::SetBaseUrl(services.Base());
        framework::InternetConectionChecker::SetURL({});
        engine::Audio::SetBackend(std::make_unique<engine::SilentAudioBackend>());
        framework::SoundManager::SetVolumes(nullptr);
        framework::SoundManagerTemplate::Register();
        framework::Localizer::Reset();
        app::Splash::ResetForTests();
        app::SceneLoader::ResetForTests();
        battle::Logger::ResetForTests();
        battle::BattleServices::Reset();
        engine::Random::SetSource(draws);
        draws->ScriptOffsets(OFFSETS);
        scenes::SplashScene::Register();
        _launch = framework::GameLaunch::OnLaunchGame().Subscribe([this] { marks.push_back({NowMs(), "launch"}); });
        _switches = app::SceneLoader::OnSceneLoading().Subscribe(
            [this](Scenes scene) { marks.push_back({NowMs(), "loading " + app::SceneLoader::GetSceneName(scene)}); });
    }
    ~StartUpFixture() override {
        _launch.Remove();
        _switches.Remove();
        scenetest::ForgetTheRun();
        framework::SoundManagerTemplate::Register();
        engine::Random::ResetSource();
        engine::DataFolder::SetOverride({});
        SetLocale(_savedLocale);
    }

    static progress::Progress& P() { return *progress::Progress::Instance(); }

    static void SetLocale(const std::string& locale) {
        if (locale.empty())
            ::unsetenv("LC_ALL");
        else
            ::setenv("LC_ALL", locale.c_str(), 1);
    }

    // The server clock set from the local time sources before the start-up, as a start-up earlier in the
    // run leaves it; the services then read the test's manual clock.
    void ConnectServerTime() {
        framework::ServerTime::SetSources({}, {});
        auto task = framework::ServerTime::TryInitAsync();
        for (int i = 0; i < 20000 && !task.IsCompleted(); ++i) PacedFrame();
        ASSERT_TRUE(task.IsCompleted() && task.Result()) << "the local time sources did not answer";
        framework::ServerClock::Set(serverClock);
    }
    static void TimeSourcesAt(const std::string& base1, const std::string& base2) {
        framework::ServerTime::SetSources(base1 + TIME_V1, base2 + TIME_V2);
    }

    // The splash scene, as the engine opens it; its start runs on the next frame.
    void Open() {
        world.LoadSceneNow(scenes::SplashScene::SCENE);
        Watch();
    }
    // The splash scene again, as the debug panel loads it.
    void Reopen() {
        app::SceneLoader::LoadScene(Scenes::Splash);
        Frame();
        Watch();
    }
    void Watch() {
        _bar = world.FindObjectOfType<framework::SmoothBarUI>();
        _splash = world.FindObjectOfType<app::Splash>();
        _lastTarget = _bar ? _bar->TargetFillAmount() : 0;
        _shown.clear();
        marks.clear();
        targets.clear();
        targetTimes.clear();
    }

    app::Splash& TheSplash() { return *_splash; }
    framework::SmoothBarUI& Bar() { return *_bar; }
    static constexpr const char* PERCENT = "SplashUI/Column/Percent";
    static constexpr const char* RETRY = "SplashUI/Dialogs/ErrorModal/Body/Retry";
    static std::string PercentText() { return engine::GameObject::Find(PERCENT)->GetComponent<engine::Text>()->text(); }
    framework::BaseModal* Modal(const std::string& name) const {
        for (auto* modal : world.FindObjectsOfType<framework::BaseModal>(true))
            if (modal->gameObject()->name() == name) return modal;
        return nullptr;
    }
    bool Shown(const std::string& modalName) const {
        auto* modal = Modal(modalName);
        return modal && modal->gameObject()->activeInHierarchy();
    }

    static long NowMs() { return std::lround(engine::Time::time() * 1000); }

    // One frame, and what it showed written down.
    void Frame() {
        world.RunFrame();
        Record();
    }
    // A tap as the player's finger makes it (two frames).
    void Tap(const std::string& path) {
        driver.Tap(path);
        Record();
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    // One frame at the real pace.
    void PacedFrame() {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
    }
    // Frames until the condition holds (false when `maxSeconds` of game time ran out first).
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds, bool paced = false) {
        const auto frames = static_cast<long>(maxSeconds / FRAME_SECONDS);
        for (long i = 0; i < frames; ++i) {
            if (condition()) return true;
            paced ? PacedFrame() : Frame();
        }
        return condition();
    }
    bool RunUntilTargets(std::size_t count, double maxSeconds = 30, bool paced = false) {
        return RunUntil([&] { return targets.size() >= count; }, maxSeconds, paced);
    }
    // The whole start-up: the network steps at the real pace, the rest as fast as frames run.
    bool RunToSwitch() {
        if (!RunUntilTargets(1, 30, true)) return false;
        return RunUntil([&] { return Switched(); }, 30);
    }
    bool Switched() const {
        for (const auto& mark : marks)
            if (mark.what.rfind("loading ", 0) == 0) return true;
        return false;
    }

    // The marks of one kind ("error No Internet", "NoInternetModal shown").
    std::vector<long> TimesOf(const std::string& what) const {
        std::vector<long> times;
        for (const auto& mark : marks)
            if (mark.what == what) times.push_back(mark.ms);
        return times;
    }
    // The launch and the scene switches, in order.
    std::vector<std::string> Flow() const {
        std::vector<std::string> flow;
        for (const auto& mark : marks)
            if (mark.what == "launch" || mark.what.rfind("loading ", 0) == 0) flow.push_back(mark.what);
        return flow;
    }

    engine::LogCapture log;
    engine::testing::TempFolder folder;
    engine::testing::GameServicesProcess services;
    std::shared_ptr<framework::ManualServerClock> serverClock;
    std::shared_ptr<SplashDraws> draws;
    StandInScenes standIns{{"Lobby", "Preloader", "BattleLevelTutorial"}};
    engine::World world;
    engine::UIDriver driver{world};
    std::vector<Mark> marks;
    std::vector<float> targets;     // the bar's targets, in the order they were set
    std::vector<long> targetTimes;  // and when
    std::string lastPercent;        // the percent label as the splash showed it last

private:
    void Record() {
        const long now = NowMs();
        if (_bar && _bar->TargetFillAmount() != _lastTarget) {
            _lastTarget = _bar->TargetFillAmount();
            targets.push_back(_lastTarget);
            targetTimes.push_back(now);
        }
        for (const char* name : {"NoInternetModal", "ErrorModal"}) {
            const bool shown = Shown(name);
            bool& was = _shown[name];
            if (shown != was) marks.push_back({now, std::string(name) + (shown ? " shown" : " hidden")});
            was = shown;
        }
        if (auto* percent = engine::GameObject::Find(PERCENT)) lastPercent = percent->GetComponent<engine::Text>()->text();
        const auto& lines = log.Lines();
        for (; _linesSeen < lines.size(); ++_linesSeen)
            if (lines[_linesSeen].level == engine::LogLevel::Error)
                marks.push_back({now, "error " + lines[_linesSeen].text});
    }

    engine::Ref<framework::SmoothBarUI> _bar;
    engine::Ref<app::Splash> _splash;
    float _lastTarget = 0;
    std::map<std::string, bool> _shown;
    std::size_t _linesSeen = 0;
    std::string _savedLocale;
    engine::EventToken _launch;
    engine::EventToken _switches;
};

}  // namespace startuptest
