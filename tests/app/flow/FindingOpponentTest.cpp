// The search for an opponent as the scene builds it: the elapsed-time label, the three ends of the search
// (the wait runs out, the player cancels, the connection is lost), each the only one, and the connection
// watcher that goes with the scene.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "app/flow/FindingOpponent.h"
#include "engine/automation/UIDriver.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/CustomButton.h"
#include "tests/app/flow/WaitingSceneFixture.h"
#include "tests/engine/platform/GameServicesProcess.h"

namespace flowtest {
namespace {

// Opens the scene on a game clock the test controls, runs it to one of its ends and compares the
// loads asked for, with their game times, against what that end allows. Most tests go through
// OpenSearching, which fixes the search length and notes when the no-connection dialog appears.
// Probe answers come from a script shared by the whole fixture, so changing one entry loses the
// connection; the last test drops the script and uses a real refused port. Tests that loop over
// cases reuse one world, so they clear the recorded loads, dialog times or probes before each
// case.
constexpr const char* TIME_LABEL = "FindingOpponentUI/Column/Time/TxtTimeFinding";
constexpr const char* CANCEL = "FindingOpponentUI/Column/BtnCancel";

// Adds the dialog's show times to what the base fixture records, so a test can measure the return
// to the lobby from the moment the dialog appeared.
class FindingOpponentScene : public WaitingSceneFixture {
protected:
    // The scene opened with a search of exactly `seconds`; it starts on the next frame.
    app::FindingOpponent& OpenSearching(float seconds) {
        auto& finding = Open<app::FindingOpponent>(Scenes::FindingOpponent);
        // Equal ends leave the draw one possible length. This must come before the next frame,
        // when the search starts.
        finding.SetRangeSecondFinding({seconds, seconds});
        modal = world.FindObjectOfType<framework::BaseModal>(true);
        // A fatal assertion cannot be used in a function that returns a value, so a missing dialog
        // is reported here and the subscription is skipped.
        EXPECT_TRUE(modal);
        if (modal)
            shownAt = modal->OnShowed().Subscribe([this] { dialogTimes.push_back(engine::Time::time()); });
        return finding;
    }
    // Game time moved on by exactly `seconds` over as few frames as it takes (one for no time at all); the
    // fixed steps are as long as the frames meanwhile, which nothing in the scene uses.
    void AdvanceExactly(double seconds) {
        // The most game time one frame takes. For 3599.5 s the loop runs 224 frames of 16 s (3584
        // s) and one of 15.5 s, 225 in all.
        constexpr double LONGEST = 16;
        const float fixedStep = engine::Time::fixedDeltaTime();
        engine::Time::SetFixedDeltaTime(static_cast<float>(LONGEST));
        // The test sits at the bottom so that zero seconds still runs one frame, at time scale 0,
        // which lets the search start and the label be written.
        do {
            const double step = std::min(seconds, LONGEST);
            // One frame lasts FRAME_SECONDS before scaling, so this scale makes it last exactly
            // one step of game time.
            engine::Time::SetTimeScale(static_cast<float>(step / FRAME_SECONDS));
            world.RunFrame();
            seconds -= step;
        } while (seconds > 0);
        // Later frames must run at normal speed again, or RunSeconds would no longer cover the
        // time a test asks for.
        engine::Time::SetTimeScale(1);
        engine::Time::SetFixedDeltaTime(fixedStep);
    }
    std::string Label() { return driver.ReadText(TIME_LABEL); }
    framework::CustomButton& CancelButton() {
        return *driver.Find(CANCEL)->GetComponent<framework::CustomButton>();
    }
    // Every probe from now on finds the connection refused.
    void LoseTheConnection() {
        // The refusal arrives one frame after the request. The dialog therefore follows the
        // watcher's next probe, not this call.
        web->script[PROBE_URL] = testing_web::Fail(engine::HttpResult::ConnectionError, 1);
    }

    engine::UIDriver driver{world};
    framework::BaseModal* modal = nullptr;
    engine::ScopedSubscription shownAt;
    std::vector<double> dialogTimes;
};

TEST_F(FindingOpponentScene, TheSceneSearchesTwoToFiveSecondsAndWatchesTheConnectionMeanwhile) {
    for (const float drawn : {2.f, 5.f}) {
        SCOPED_TRACE(drawn);
        loads.clear();
        web->sent.clear();
        auto random = std::make_shared<engine::ScriptedRandomSource>();
        random->PushInt(0);        // the background picture
        random->PushFloat(drawn);  // refused unless inside the range asked for
        engine::Random::SetSource(random);
        auto& finding = Open<app::FindingOpponent>(Scenes::FindingOpponent);
        EXPECT_EQ(finding.RangeSecondFinding(), (framework::NumberRange<float>{2, 5}));
        EXPECT_EQ(finding.InternetConectionChecker().MillisecondsToCheck(), 3000);
        EXPECT_FALSE(finding.InternetConectionChecker().IsRunning());
        // Starts as true so that the check below also fails if the listener is never called.
        bool watchingAtTheEnd = true;
        engine::ScopedSubscription atTheEnd = app::SceneLoader::OnSceneLoading().Subscribe(
            [&](Scenes) { watchingAtTheEnd = finding.InternetConectionChecker().IsRunning(); });
        // The search and the watcher both start in this frame, so the start time is read after it.
        world.RunFrame();
        const double started = engine::Time::time();
        EXPECT_TRUE(finding.InternetConectionChecker().IsRunning());
        const int probes = web->CountTo(PROBE_URL);
        EXPECT_EQ(probes, 1);
        RunSeconds(drawn + 1);
        EXPECT_GT(web->CountTo(PROBE_URL), probes) << "probing on while searching";
        ASSERT_EQ(Loaded(), (std::vector<Scenes>{Scenes::BattleAI}));
        EXPECT_NEAR(loads[0].time - started, drawn, 1e-9);
        EXPECT_FALSE(watchingAtTheEnd) << "the watcher is stopped before the battle is asked for";
        EXPECT_EQ(world.activeScene().name, "BattleLevelAI");
        // The scripted length was really drawn, so the measured wait comes from it.
        EXPECT_EQ(random->PendingFloats(), 0u);
    }
}

TEST_F(FindingOpponentScene, TheLabelShowsTheWholeMinutesAndSecondsSpentSearching) {
    struct Case {
        double seconds;
        const char* label;
    };
    // Part seconds are cut off, not rounded (0.99 gives 00:00, 3599.5 gives 59:59), and whole
    // hours are dropped: 3665 s is 61 min 5 s and shows 01:05.
    const Case cases[] = {{0, "00:00"},   {0.99, "00:00"},   {7, "00:07"},    {65, "01:05"},
                          {599, "09:59"}, {3599.5, "59:59"}, {3600, "00:00"}, {3665, "01:05"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Far longer than the largest case, so the search cannot end and leave the scene before
        // the label is read.
        OpenSearching(1e6f);
        AdvanceExactly(c.seconds);
        EXPECT_EQ(Label(), c.label);
    }
}

TEST_F(FindingOpponentScene, AThreeSecondSearchAsksForTheBattleAfterExactlyThreeSeconds) {
    OpenSearching(3);
    std::set<std::string> shown;
    world.RunFrame();
    const double started = engine::Time::time();
    // The five-second bound makes a search that never ends fail at the assertion below instead of
    // looping forever.
    while (loads.empty() && engine::Time::time() - started < 5) {
        shown.insert(Label());
        world.RunFrame();
    }
    ASSERT_EQ(Loaded(), (std::vector<Scenes>{Scenes::BattleAI}));
    EXPECT_NEAR(loads[0].time - started, 3, 1e-9);
    // The label runs from the first frame on, a frame ahead of the wait.
    EXPECT_TRUE(shown == (std::set<std::string>{"00:00", "00:01", "00:02"}) ||
                shown == (std::set<std::string>{"00:00", "00:01", "00:02", "00:03"}));
    // Runs well past the end of the search to show that the battle is asked for once only.
    RunSeconds(5);
    EXPECT_EQ(Loaded(), (std::vector<Scenes>{Scenes::BattleAI}));
}

TEST_F(FindingOpponentScene, CancellingLoadsTheLobbyAndNeverTheBattle) {
    auto& finding = OpenSearching(3);
    RunSeconds(1);
    ASSERT_TRUE(finding.InternetConectionChecker().IsRunning());
    const int probes = web->CountTo(PROBE_URL);
    driver.Tap(CANCEL);
    EXPECT_EQ(Loaded(), (std::vector<Scenes>{Scenes::Lobby}));
    // Passes the moment the three-second search would have ended, so a wait that outlived the
    // cancel would show up as a second load.
    RunSeconds(5);
    EXPECT_EQ(Loaded(), (std::vector<Scenes>{Scenes::Lobby}));
    EXPECT_EQ(world.activeScene().name, "Lobby");
    // The count was read before the tap, so one further probe is tolerated; a watcher still
    // running would send many more in five seconds.
    EXPECT_LE(web->CountTo(PROBE_URL), probes + 1) << "no probing after the search was cancelled";
}

TEST_F(FindingOpponentScene, ALostConnectionShowsTheDialogAndLoadsTheLobbyTwoSecondsLaterOnce) {
    enum class Behind { Nothing, CancelPressed, TapOnCancel };
    struct Case {
        const char* name;
        Behind behind;
    };
    const Case cases[] = {{"nothing done behind the dialog", Behind::Nothing},
                          {"cancel pressed behind the dialog", Behind::CancelPressed},
                          {"a tap where the cancel button is", Behind::TapOnCancel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loads.clear();
        dialogTimes.clear();
        log.Clear();
        // The case before left the probe refusing, which would bring up the dialog at the start of
        // this search.
        web->script[PROBE_URL] = testing_web::Answer("OK");
        auto& finding = OpenSearching(3);
        RunSeconds(2);
        // Taken while the button is still uncovered; the tap later goes to this bare point,
        // whatever lies on top of it by then.
        const engine::Vector2 cancelPoint = driver.ScreenPointOf(CANCEL);
        LoseTheConnection();
        ASSERT_TRUE(world.RunUntil([&] { return !dialogTimes.empty(); }, 32));
        EXPECT_EQ(log.CountErrors(), 1);
        EXPECT_TRUE(log.ContainsError("OnNoInternetConection"));
        EXPECT_FALSE(finding.InternetConectionChecker().IsRunning());
        EXPECT_TRUE(driver.IsActiveAndVisible("FindingOpponentUI/ModalNoInternet/Body"))
            << driver.WhyNotVisible("FindingOpponentUI/ModalNoInternet/Body");
        EXPECT_NE(driver.WhyNotVisible(CANCEL), "") << "the dialog's shade covers the cancel button";
        world.RunFrame();
        // Press calls the button directly, past the shade, so the scene itself must ignore a
        // cancel once the connection is lost. The tap below goes through the screen instead.
        if (c.behind == Behind::CancelPressed) CancelButton().Button()->Press();
        if (c.behind == Behind::TapOnCancel) driver.Tap(cancelPoint);
        // Two seconds had passed before the loss, so this reaches at least 3.5 s of searching: the
        // battle's time is over, while the dialog's two seconds are not.
        RunSeconds(1.5);
        EXPECT_TRUE(loads.empty()) << "neither the battle (due at 3 s) nor the lobby yet";
        // Runs far beyond the two seconds, so a second load from the search or the cancel would be
        // caught too.
        RunSeconds(4);
        ASSERT_EQ(Loaded(), (std::vector<Scenes>{Scenes::Lobby}));
        EXPECT_NEAR(loads[0].time - dialogTimes[0], 2, 1e-9);
        EXPECT_EQ(dialogTimes.size(), 1u);
        EXPECT_EQ(world.activeScene().name, "Lobby");
    }
}

TEST_F(FindingOpponentScene, TheReturnAfterALostConnectionGoesWithTheScene) {
    OpenSearching(3);
    RunSeconds(1);
    LoseTheConnection();
    ASSERT_TRUE(world.RunUntil([&] { return !dialogTimes.empty(); }, 32));
    // Switches through the world rather than the scene loader, so it adds nothing to the recorded
    // loads; any entry there would come from the pending return.
    world.LoadScene(ELSEWHERE);
    RunSeconds(5);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(world.activeScene().name, ELSEWHERE);
}

TEST_F(FindingOpponentScene, LeavingTheSceneStopsItsWatcher) {
    OpenSearching(60);
    RunSeconds(1);
    world.LoadScene(ELSEWHERE);
    // The old scene goes at the end of this frame, so the probes are counted only after it.
    world.RunFrame();
    const int probes = web->CountTo(PROBE_URL);
    RunSeconds(3);
    EXPECT_EQ(web->CountTo(PROBE_URL), probes);
    EXPECT_TRUE(loads.empty());
}

TEST_F(FindingOpponentScene, AProbeRefusedOnLoopbackEndsTheSearchInTheLobby) {
    using engine::testing::GameServicesProcess;
    if (!std::filesystem::exists(GameServicesProcess::BinaryPath()))
        GTEST_SKIP() << "the game-services binary is not built: " << GameServicesProcess::BinaryPath();
    std::string closed;
    {
        // The process is started only to obtain a port that was just in use; leaving the block
        // ends it, and connections there are then refused.
        GameServicesProcess gone;
        closed = gone.Url("/probe");
    }  // nothing listens on its port any more
    // With the scripted answers gone, requests reach the real client. This and the new address
    // must be in place before the search sends its first probe.
    web.reset();
    framework::InternetConectionChecker::SetURL(closed);
    // Frames here pass much faster than their game time, so the search must be long enough not to
    // end before the refusal arrives.
    OpenSearching(600);
    // The real HTTP client answers in real time: frames a millisecond apart until the refusal is seen.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (dialogTimes.empty() && std::chrono::steady_clock::now() < limit) {
        world.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(dialogTimes.size(), 1u) << "no refusal seen on " << closed;
    CancelButton().Button()->Press();
    RunSeconds(3);
    ASSERT_EQ(Loaded(), (std::vector<Scenes>{Scenes::Lobby}));
    EXPECT_NEAR(loads[0].time - dialogTimes[0], 2, 1e-9);
}

}  // namespace
}  // namespace flowtest
