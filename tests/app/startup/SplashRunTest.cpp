// What the start-up leaves for the rest of the run: the language of a first run and the hook that keeps every
// later choice saved, a second start-up in the same run (the debug panel's reload), the services the quit
// stops, and the order in which the services hear the end of a battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ai/difficulty/ComplexitySystem.h"
#include "ai/difficulty/MMRSystem.h"
#include "app/services/AppReviewsHandler.h"
#include "app/services/ServerData.h"
#include "battle/level/LevelController.h"
#include "economy/chests/ChestsHandler.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "economy/offers/PremiumShopHandler.h"
#include "economy/offers/TemporaryOffersHandler.h"
#include "economy/offers/VipHandler.h"
#include "economy/timed/DailyBonusHandler.h"
#include "economy/timed/EnergyRestoring.h"
#include "economy/timed/FortuneWheelHandler.h"
#include "engine/platform/SystemLanguage.h"
#include "framework/input/FingersGestures.h"
#include "framework/services/OnApplicationEventsChecker.h"
#include "framework/utils/GameFuncs.h"
#include "progress/AutoProgressSaver.h"
#include "scenes/battle/BattleLevelScenes.h"
#include "tests/app/startup/StartUpFixture.h"

namespace startuptest {
namespace {

using framework::Languages;

// Every value of SystemLanguage goes through LanguageOfSystem, not only the listed ones. A value
// without an entry in the map is expected to give EN, so a language added to the enum fails here
// as soon as it gives anything else and has no entry.
TEST(SplashLanguageOfSystem, TheDevicesLanguageGivesTheGamesLanguage) {
    using engine::SystemLanguage;
    // Hindi speakers read the Hindi texts; every language not listed reads English.
    const std::map<SystemLanguage, Languages> listed = {
        {SystemLanguage::Belarusian, Languages::UA}, {SystemLanguage::Bulgarian, Languages::UA},
        {SystemLanguage::Russian, Languages::UA},    {SystemLanguage::Ukrainian, Languages::UA},
        {SystemLanguage::Polish, Languages::PL},     {SystemLanguage::German, Languages::DE},
        {SystemLanguage::Hindi, Languages::HI},      {SystemLanguage::English, Languages::EN},
        {SystemLanguage::French, Languages::EN},     {SystemLanguage::Unknown, Languages::EN},
    };
    for (SystemLanguage language : engine::Enum<SystemLanguage>::Values()) {
        const auto it = listed.find(language);
        EXPECT_EQ(app::Splash::LanguageOfSystem(language), it == listed.end() ? Languages::EN : it->second)
            << engine::Enum<SystemLanguage>::Name(language);
    }
}

// The services the start-up runs that say whether they run.
struct Service {
    // Both the label in failure messages and the value that Running() returns.
    const char* name;
    bool (*isRunning)();
    // The state expected after the quit: the quit test wants isRunning() to be the opposite of
    // this flag.
    bool stopsAtQuit;
};
// The tests compare the number of running services with the size of this table, so a row belongs
// here only if one start-up is enough to get that service running.
const Service SERVICES[] = {
    {"ChestsHandler", &economy::ChestsHandler::IsRunning, true},
    {"EnergyRestoring", &economy::EnergyRestoring::IsRunning, true},
    {"VipHandler", &economy::VipHandler::IsRunning, true},
    {"PremiumShopHandler", &economy::PremiumShopHandler::IsRunning, true},
    {"DailyBonusHandler", &economy::DailyBonusHandler::IsRunning, true},
    {"FortuneWheelHandler", &economy::FortuneWheelHandler::IsRunning, true},
    {"DailyMissionsHandler", &economy::DailyMissionsHandler::IsRunning, true},
    {"FingersGestures", &framework::FingersGestures::IsRunning, true},
    {"TemporaryOffersHandler", &economy::TemporaryOffersHandler::IsRunning, true},
    {"AutoProgressSaver", &progress::AutoProgressSaver::IsRunning, true},
    {"AppReviewsHandler", &app::AppReviewsHandler::IsRunning, false},
};

// The names come in table order, so two results are equal as vectors exactly when the same
// services run.
std::vector<std::string> Running() {
    std::vector<std::string> running;
    for (const auto& service : SERVICES)
        if (service.isRunning()) running.push_back(service.name);
    return running;
}

// The listeners of the events the start-up's hooks and services subscribe to.
std::map<std::string, std::size_t> Listeners() {
    using framework::OnApplicationEventsChecker;
    // Counts are enough to show a hook added twice: after a second start-up its event would have
    // one listener more than in the first snapshot.
    return {
        {"onSceneLoading", app::SceneLoader::OnSceneLoading().Count()},
        {"onSceneLoaded", app::SceneLoader::OnSceneLoaded().Count()},
        {"quit", OnApplicationEventsChecker::OnQuit().Count()},
        {"pause", OnApplicationEventsChecker::OnPause().Count()},
        {"unpause", OnApplicationEventsChecker::OnUnPause().Count()},
        {"language", framework::Localizer::OnChanged().Count()},
        {"launch", framework::GameLaunch::OnLaunchGame().Count()},
        {"onFinishBattle", battle::LevelController::OnFinishBattle().Count()},
        {"difficulty", ai::ComplexitySystem::ValueComponent().OnChangeCurrent().Count()},
        {"rating", ai::MMRSystem::ValueComponent().OnChangeCurrent().Count()},
    };
}

// The models are told apart by address, not by content, because a mission made anew may look just
// like the one it replaces. The pointers are only compared, never followed.
std::set<const economy::AbstractDailyMissionModel*> MissionModels() {
    std::set<const economy::AbstractDailyMissionModel*> models;
    for (const auto& model : economy::DailyMissionsHandler::GetModels()) models.insert(model.get());
    return models;
}

class SplashRun : public StartUpFixture {
protected:
    // A start-up from the splash to its first switch, and the frame of the switch.
    void StartUp() {
            // A failed ASSERT returns from this helper alone: the frame of the switch is not run,
            // but the calling test goes on to its next line.
            ASSERT_TRUE(RunToSwitch());
        Frame();
    }
};

TEST_F(SplashRun, AFirstRunTakesTheDevicesLanguageAndEveryLaterChoiceIsSaved) {
    // Russian gives Languages::UA by the mapping tested above. The locale is set before Open
    // because the start-up reads it on its way to the first switch.
    SetLocale("ru_RU.UTF-8");
    ConnectServerTime();
    Open();
    StartUp();
    EXPECT_FALSE(P().game.isFirstRun);
    EXPECT_EQ(P().settings.language, Languages::UA);
    EXPECT_EQ(framework::Localizer::Current(), Languages::UA);

    struct Case {
        Languages language;
        const char *d, *h, *m, *s;
    };
    // Each language differs from the one before it, beginning with the UA left by the start-up:
    // UA, PL, DE, HI, UA, EN. So each pass is a real change, and UA is also checked as a later
    // choice.
    for (const Case& c : {Case{Languages::PL, "d", "godz.", "min", "s"}, Case{Languages::DE, "T", "Std.", "Min.", "Sek."},
                          Case{Languages::HI, "दि", "घं", "मि", "से"}, Case{Languages::UA, "д", "год", "хв", "с"},
                          Case{Languages::EN, "d", "h", "m", "s"}}) {
        framework::Localizer::Change(c.language);
        // No frame runs after Change, so the hook has to store the choice within the call itself.
        EXPECT_EQ(P().settings.language, c.language);
        using framework::GameFuncs;
        EXPECT_EQ((std::vector<std::string>{GameFuncs::STR_TIME_D, GameFuncs::STR_TIME_H, GameFuncs::STR_TIME_M,
                                            GameFuncs::STR_TIME_S}),
                  (std::vector<std::string>{c.d, c.h, c.m, c.s}))
            << engine::Enum<Languages>::Name(c.language);
    }
}

// Takes a snapshot after the first start-up, then changes the saved values, the device's language
// and the time sources, and starts up again. What must not be repeated is compared with the
// snapshot; what must run again is recognised by the changed values it picked up.
TEST_F(SplashRun, ASecondStartUpRunsOnlyTheFourAgainAndAddsNoHook) {
    SetLocale("ru_RU.UTF-8");
    ConnectServerTime();
    Open();
    StartUp();
    // Taken once the first start-up is complete, so it holds every hook that the second one could
    // add again.
    const auto listeners = Listeners();
    EXPECT_EQ(listeners.at("onSceneLoading"), 2u) << "the save hook, and the test's own listener";
    const auto running = Running();
    EXPECT_EQ(running.size(), std::size(SERVICES));
    const auto models = MissionModels();
    ASSERT_FALSE(models.empty());
    // What only a new run of a service reads: the saved difficulty and rating.
    auto& difficulty = ai::ComplexitySystem::ValueComponent();
    // With a real range the midpoint lies strictly between the limits; limits of 0 and 1 would
    // give 0.5.
    ASSERT_LT(difficulty.Min(), difficulty.Max());
    const float savedDifficulty = (difficulty.Min() + difficulty.Max()) / 2;
    // If the two were equal, the check after the second start-up would pass even when nothing had
    // read the saved value.
    ASSERT_NE(savedDifficulty, difficulty.Current());
    P().game.complexity = savedDifficulty;
    P().player.mmr = 1234;
    framework::Localizer::Change(Languages::PL);
    // Three languages keep the outcomes apart: UA from the first run, PL chosen since, and DE if
    // the device were asked again.
    SetLocale("de_DE.UTF-8");
    // A clock step that asked the sources again would fail now.
    TimeSourcesAt(BaseOf(ClosedPort()), BaseOf(ClosedPort()));

    draws->ScriptOffsets(OFFSETS);
    Reopen();
    StartUp();

    EXPECT_EQ(Listeners(), listeners);
    EXPECT_EQ(Running(), running);
    for (const auto* model : MissionModels()) EXPECT_FALSE(models.count(model)) << "the day's missions were made anew";
    EXPECT_FLOAT_EQ(difficulty.Current(), savedDifficulty);
    EXPECT_FLOAT_EQ(ai::MMRSystem::ValueComponent().Current(), 1234);
    EXPECT_EQ(P().settings.language, Languages::PL) << "the first run's choice is not made again";
    EXPECT_EQ(framework::Localizer::Current(), Languages::PL);
    ASSERT_GE(targets.size(), 2u);
    // The 200 ms are the pause between the steps alone. One failed try of the clock step would add
    // at least a second.
    EXPECT_EQ(targetTimes[1] - targetTimes[0], 200) << "the clock step ends at once";
    EXPECT_TRUE(TimesOf("error Cant Init Server Time").empty());
}

// Ten rows of SERVICES are marked to stop, and ServerData, which has no row, makes the eleventh.
TEST_F(SplashRun, QuittingStopsElevenServicesAndLeavesTheDifficultyTheRatingAndTheReviewPrompt) {
    ConnectServerTime();
    Open();
    StartUp();
    const auto listeners = Listeners();
    ASSERT_EQ(Running().size(), std::size(SERVICES));

    // The application quits: its lifecycle object goes.
    engine::Destroy(engine::GameObject::Find(framework::OnApplicationEventsChecker::OBJECT_NAME));
    Frame();

    for (const auto& service : SERVICES) EXPECT_EQ(service.isRunning(), !service.stopsAtQuit) << service.name;
    // IsRefreshing is false after a finished fetch as well as after a stop, so this says only that
    // no fetch is left running.
    EXPECT_FALSE(app::ServerData::IsRefreshing());
    EXPECT_EQ(ai::ComplexitySystem::ValueComponent().OnChangeCurrent().Count(), listeners.at("difficulty"));
    EXPECT_EQ(ai::MMRSystem::ValueComponent().OnChangeCurrent().Count(), listeners.at("rating"));
    // Two bounds in place of an exact number: the lower one leaves room for the difficulty and the
    // rating, the upper one demands that at least one listener has gone.
    EXPECT_GE(battle::LevelController::OnFinishBattle().Count(), 2u) << "the difficulty and the rating still hear battles";
    EXPECT_LT(battle::LevelController::OnFinishBattle().Count(), listeners.at("onFinishBattle"))
        << "the missions no longer do";
}

// The order is read from what each service changes, not from the event's own list of listeners.
// The test's listeners note the first sign of each service while Victory runs.
TEST_F(SplashRun, TheEndOfABattleReachesTheMissionsThenTheDifficultyThenTheRatingThenTheReviewPrompt) {
    ConnectServerTime();
    // A saved day of one mission, the battles played; enough of them for the review prompt after a win.
    P().player.statistics.defaultBattleLevel.wins = 21;
    auto& day = P().dailyMissions;
    day.missions.clear();
    day.missions.push_back({2, false, 0});
    // Twelve hours ahead of the server clock, so the saved day cannot run out during the test.
    // Now() needs the clock that ConnectServerTime set above.
    day.dateTimeEndToReset = framework::Add(framework::ServerClock::Now(), framework::TimeSpan::FromHours(12));
    // The wins and the saved day are in place before this, since the start-up's services begin
    // from them.
    Open();
    StartUp();
    scenes::BattleLevelScenes::Register();
    app::SceneLoader::LoadScene(Scenes::BattleAI);
    Frame();
    auto* level = world.FindObjectOfType<battle::LevelController>();
    ASSERT_NE(level, nullptr);

    std::vector<std::string> heard;
    // The review prompt's news is its wait for the next lobby: one more listener of the loaded scenes.
    const std::size_t sceneListeners = app::SceneLoader::OnSceneLoaded().Count();
    // The review prompt raises no event to subscribe to, so each signal from another listener
    // first looks for its trace. If the prompt came before the rating, the rating's signal would
    // find the extra scene listener and put "review prompt" ahead of "rating".
    auto hear = [&heard, sceneListeners](const char* who) {
        auto add = [&heard](const char* name) {
            // Only the first sign counts: several missions, or one that changes twice, still give
            // a single entry.
            if (std::find(heard.begin(), heard.end(), name) == heard.end()) heard.push_back(name);
        };
        // This comes before add(who), because a trace already there means that the prompt acted
        // earlier than the caller.
        if (app::SceneLoader::OnSceneLoaded().Count() > sceneListeners) add("review prompt");
        add(who);
    };
    // Declared after heard and hear, so it is destroyed before them, and no subscription outlives
    // what its callback refers to.
    std::vector<engine::ScopedSubscription> listening;
    for (const auto& model : economy::DailyMissionsHandler::GetModels())
        listening.emplace_back(model->OnChanged().Subscribe([&](float) { hear("missions"); }));
    listening.emplace_back(ai::ComplexitySystem::ValueComponent().OnChangeCurrent().Subscribe([&](float) { hear("difficulty"); }));
    listening.emplace_back(ai::MMRSystem::ValueComponent().OnChangeCurrent().Subscribe([&](float) { hear("rating"); }));
    // Subscribed after the start-up's services, this listener closes the list. It is also what
    // brings the prompt to light when the prompt comes after the rating, as no later signal would
    // look for its trace.
    listening.emplace_back(battle::LevelController::OnFinishBattle().Subscribe([&](data::Teams) { hear("a later listener"); }));

    level->Victory();

    // Checked straight after Victory with no frame between, so all the services must have reacted
    // within that call.
    EXPECT_EQ(heard, (std::vector<std::string>{"missions", "difficulty", "rating", "review prompt", "a later listener"}));
}

}  // namespace
}  // namespace startuptest
