// The splash's driver as the player sees it: the bar's targets after each step and the pauses between them,
// a failing step skipped or waited on, the percent label, and the first scene after the start-up.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/sound/SoundManager.h"
#include "progress/TutorialsPatterns.h"
#include "tests/app/startup/StartUpFixture.h"

namespace startuptest {
namespace {

// Each step's share of the bar less its offset (OFFSETS), and the whole bar after the last step.
const std::vector<float> SHARES = {1 / 6.f - 0.07f, 2 / 6.f - 0.01f, 3 / 6.f - 0.04f, 4 / 6.f - 0.025f,
                                   5 / 6.f - 0.055f, 1};

class SplashDriver : public StartUpFixture {};

struct DriverCase {
    const char* name;
    std::optional<std::array<float, 3>> delays;  // the pause range and the last pause, when not the scene's
    std::vector<float> pauses;                   // the pause draws, when the range is the test's
    bool debugPanelFails;
    std::vector<float> targets;
    std::vector<long> times;  // when each target was set, from the first
    long debugPanelAt;        // when the debug panel was built, from the first target
    long switchAt;            // when the launch and the switch came
    const char* lastPercent;
};
void PrintTo(const DriverCase& c, std::ostream* os) { *os << c.name; }

class SplashSteps : public StartUpFixture, public ::testing::WithParamInterface<DriverCase> {};

// The pauses come after each step's own closing wait: the sign-in and the services take 100 ms, Base 200 ms
// (its first-run choice waits too), the network steps, already answered, and the debug panel nothing.
TEST_P(SplashSteps, TheBarStopsShortOfEachStepsShareAndTheStepsKeepTheirPauses) {
    const DriverCase& c = GetParam();
    ConnectServerTime();
    if (!c.pauses.empty()) draws->ScriptPauses((*c.delays)[0], (*c.delays)[1], c.pauses);
    std::optional<long> debugPanelAt;
    app::Splash::SetCheatsBuilder([&] {
        debugPanelAt = NowMs();
        if (c.debugPanelFails) throw std::runtime_error("the debug panel has no canvas to live on");
    });
    Open();
    if (c.delays) TheSplash().SetDelays((*c.delays)[0], (*c.delays)[1], (*c.delays)[2]);

    ASSERT_TRUE(RunToSwitch());

    ASSERT_EQ(targets.size(), c.targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_FLOAT_EQ(targets[i], c.targets[i]) << "target " << i;
    std::vector<long> times;
    for (long t : targetTimes) times.push_back(t - targetTimes[0]);
    EXPECT_EQ(times, c.times);
    ASSERT_TRUE(debugPanelAt);
    EXPECT_EQ(*debugPanelAt - targetTimes[0], c.debugPanelAt);
    EXPECT_EQ(Flow(), (std::vector<std::string>{"launch", "loading Preloader"}));
    EXPECT_EQ(TimesOf("launch"), std::vector<long>{targetTimes[0] + c.switchAt});
    EXPECT_EQ(TimesOf("loading Preloader"), std::vector<long>{targetTimes[0] + c.switchAt});
    EXPECT_EQ(draws->PendingOffsets(), 0u);
    EXPECT_EQ(draws->PendingPauses(), 0u);
    EXPECT_EQ(lastPercent, c.lastPercent);
    EXPECT_EQ(log.ContainsError("the debug panel has no canvas to live on"), c.debugPanelFails);
    EXPECT_TRUE(TimesOf("ErrorModal shown").empty()) << "the debug panel is not waited on";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplashSteps,
    ::testing::Values(
        DriverCase{"ThePausesOfTheScene",
                   std::nullopt,
                   {},
                   false,
                   SHARES,
                   {0, 200, 600, 900, 1200, 1400},
                   1400,
                   2600,
                   "100%"},
        // 0.2509 s and 0.1999 s wait 250 ms and 199 ms: whole milliseconds, cut.
        DriverCase{"DrawnPausesCutToWholeMilliseconds",
                   std::array<float, 3>{0.15f, 0.26f, 0.5f},
                   {0.2509f, 0.15f, 0.25f, 0.1999f, 0.2f, 0.2f},
                   false,
                   SHARES,
                   {0, 250, 600, 950, 1249, 1449},
                   1449,
                   2149,
                   "100%"},
        // The failed last step sets no target and takes no pause: the bar stays at the fifth step's share.
        DriverCase{"AFailingDebugPanelIsSkipped",
                   std::nullopt,
                   {},
                   true,
                   std::vector<float>(SHARES.begin(), SHARES.end() - 1),
                   {0, 200, 600, 900, 1200},
                   1400,
                   2400,
                   "78%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashDriver, AFailingBaseShowsTheErrorDialogAndRunsAgainAfterTheRetry) {
    ConnectServerTime();
    // A sound manager resource without its manager: Base cannot bring up the sound.
    engine::World::RegisterTemplate("SoundManager",
                                    [](engine::GameObject* parent) { return engine::GameObject::Create("SoundManager", parent); });
    Open();

    ASSERT_TRUE(RunUntil([&] { return Shown("ErrorModal"); }, 30, true));
    EXPECT_TRUE(log.ContainsError("The resource object SoundManager has no SoundManager on it"));
    EXPECT_TRUE(log.ContainsError("The start-up step Base failed"));
    RunFrames(5000);
    EXPECT_EQ(targets.size(), 2u) << "the bar waits at the clock's share";
    EXPECT_TRUE(Shown("ErrorModal"));
    EXPECT_FALSE(Switched());

    framework::SoundManagerTemplate::Register();
    Tap(RETRY);
    const long retried = NowMs();
    ASSERT_TRUE(RunUntil([&] { return Switched(); }, 30));

    EXPECT_FALSE(Shown("ErrorModal"));
    EXPECT_EQ(TimesOf("ErrorModal shown").size(), 1u);
    ASSERT_EQ(targets.size(), 6u);
    EXPECT_EQ(targetTimes[2] - retried, 200) << "Base runs again at the retry, with its own waits";
    EXPECT_TRUE(framework::SoundManager::HasInstance());
}

TEST_F(SplashDriver, ThePercentShowsTheGlidingFillRoundedHalfToEven) {
    // No network: the start-up waits in its first step and leaves the bar alone.
    framework::GameServicesEndpoints::SetBaseUrl(BaseOf(ClosedPort()));
    Open();
    struct Case {
        float fill;
        const char* text;
    };
    for (const Case& c : {Case{0, "0%"}, Case{0.125f, "12%"}, Case{0.135f, "14%"}, Case{0.375f, "38%"},
                          Case{0.625f, "62%"}, Case{0.994f, "99%"}, Case{1, "100%"}}) {
        Bar().SetFillAmount(c.fill);
        for (int i = 0; i < 20; ++i) PacedFrame();  // a fixed step
        EXPECT_EQ(PercentText(), c.text) << c.fill;
    }

    Bar().SetFillAmount(0.125f);
    Bar().SmoothSetFillAmount(1);
    for (int i = 0; i < 20; ++i) PacedFrame();
    const int shown = std::stoi(PercentText());
    EXPECT_GE(shown, 12);
    EXPECT_LT(shown, 20) << "the label follows the fill, not the target";
    ASSERT_TRUE(RunUntil([&] { return !Bar().IsAnimating(); }, 5, true));
    for (int i = 0; i < 20; ++i) PacedFrame();
    EXPECT_EQ(PercentText(), "100%");
    EXPECT_EQ(Bar().FillAmount(), 1);
}

struct EndCase {
    const char* name;
    std::function<void(progress::Progress&)> atLaunch;  // the saved lesson record as it stands at the end
    const char* scene;
    bool logged;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class SplashEnd : public StartUpFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SplashEnd, TheLaunchThenTheLobbyOrTheFirstBattleThroughThePreloader) {
    const EndCase& c = GetParam();
    ConnectServerTime();
    engine::ScopedSubscription change(framework::GameLaunch::OnLaunchGame().Subscribe([&] { c.atLaunch(P()); }));
    Open();

    ASSERT_TRUE(RunToSwitch());
    Frame();

    EXPECT_EQ(Flow(), (std::vector<std::string>{"launch", std::string("loading ") + c.scene}));
    EXPECT_EQ(world.activeScene().name, c.scene);
    if (std::string(c.scene) == "Preloader") {
        EXPECT_EQ(app::SceneLoader::PreloaderTargetSceneLoad(), Scenes::BattleTutorial);
    }
    EXPECT_EQ(log.ContainsError("No saved record of the first battle's lesson"), c.logged);
}

using progress::TutorialsPatterns;
INSTANTIATE_TEST_SUITE_P(
    Cases, SplashEnd,
    ::testing::Values(
        EndCase{"LessonCompleted",
                [](progress::Progress& p) { p.tutorial.Get(TutorialsPatterns::BattleLevel_LearnBase)->isCompleted = true; },
                "Lobby", false},
        EndCase{"LessonNotCompleted", [](progress::Progress&) {}, "Preloader", false},
        EndCase{"LessonRecordMissing",
                [](progress::Progress& p) {
                    p.tutorial.patterns.remove_if(
                        [](const auto& pattern) { return pattern.type == TutorialsPatterns::BattleLevel_LearnBase; });
                },
                "Preloader", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startuptest
