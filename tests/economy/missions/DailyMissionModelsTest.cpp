// The models of the day's missions and of the main mission over the game's pool: progress within the
// target, completion once, rewards taken once and relayed by the service, a refused grant, and the main
// reward read from the saved day.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/enums/Cards.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/UndefinedRewards.h"
#include "framework/localization/Localizer.h"
#include "tests/economy/missions/MissionsFixture.h"

namespace economytest {
namespace {

using Models = MissionsFixture;

// The sum is clamped before it is saved and announced: 0 + 7 gives 3, and 2 - 5 gives 0. An Add on
// a full mission still announces "changed 3", but "completed" is raised only on first reaching the
// target.
TEST_F(Models, AddKeepsTheProgressWithinTheTargetAndCompletesOnce) {
    struct Case {
        const char* name;
        float start;
        std::vector<float> adds;
        std::vector<std::string> transcript;
        float end;
    };
    // Mission 8 opens 3 chests.
    const std::vector<Case> cases{
        {"reaching the target", 2, {1}, {"8 changed 3", "8 completed"}, 3},
        {"going on once completed", 2, {1, 1}, {"8 changed 3", "8 completed", "8 changed 3"}, 3},
        {"past the target at once", 0, {7}, {"8 changed 3", "8 completed"}, 3},
        {"below nothing", 2, {-5}, {"8 changed 0"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayOutDay({{8, c.start}});
        Handler::Run();
        MissionsTranscript heard;
        // Listening starts after Run, so the transcript holds only what the Add calls raise.
        heard.ListenToModels();

        for (float add : c.adds) Model(8)->Add(add);

        EXPECT_EQ(heard.lines, c.transcript);
        // Read from the saved record and not from the model, to show that Add writes through to
        // the progress.
        EXPECT_EQ(P().dailyMissions.Get(8)->current, c.end);
        // Run throws while the service is running, so each case has to end with a Reset before the
        // next one starts.
        Handler::Reset();
    }
}

TEST_F(Models, ARewardIsTakenOnceAndOnlyWhenCompleted) {
    struct Case {
        const char* name;
        SavedMission mission;
        std::vector<std::string> transcript;
        bool taken;
    };
    // A mission is written as id, progress, taken: {8, 2} is one chest short of the target 3, and
    // {8, 3, true} is full but already rewarded.
    const std::vector<Case> cases{
        {"not completed", {8, 2}, {}, false},
        {"taken before", {8, 3, true}, {}, true},
        {"completed", {8, 3}, {"taken 8"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayOutDay({c.mission});
        Handler::Run();
        MissionsTranscript heard;
        heard.ListenToTakes();

        Model(8)->TakeReward();
        // The second take must be silent, which is why "taken 8" appears once even in the
        // completed case.
        Model(8)->TakeReward();

        EXPECT_EQ(heard.lines, c.transcript);
        EXPECT_EQ(P().dailyMissions.Get(8)->isTakedReward, c.taken);
        EXPECT_FALSE(Model(8)->IsCanTakeReward());
        Handler::Reset();
    }
}

// The take cases are built outside any test, so they reach the progress through its instance.
progress::Progress& Saved() { return *progress::Progress::Instance(); }

// A mission of the day and the main mission, as the take cases walk them.
struct TakeCase {
    const char* name;
    // A function and not a stored reference: the list of cases is static, while the service is run
    // afresh for each case, so the model has to be looked up at each use.
    std::function<economy::AbstractDailyMissionModel&()> model;
    std::function<bool()> savedFlag;
};
const std::vector<TakeCase>& TakeCases() {
    // std::ref makes the lambda hand out the model itself; a plain return would deduce a value
    // type and not a reference.
    static const std::vector<TakeCase> cases{
        {"a mission", [] { return std::ref(*Model(8)); }, [] { return Saved().dailyMissions.Get(8)->isTakedReward; }},
        {"the main mission", [] { return std::ref(economy::DailyMissionsHandler::MainDailyMissionModel()); },
         [] { return Saved().dailyMissions.mainMission.isTakedReward; }},
    };
    return cases;
}

// How much of a reward's kind the saved progress holds: a resource's amount, a hero card's copies.
int Held(const framework::EnumValue& kind) {
    // A card not yet owned has no record and counts as 0, as does a kind that is neither a
    // resource nor a hero card.
    if (kind.Is<data::GameResources>()) return Saved().game.GetResource(kind.As<data::GameResources>());
    const auto* card = kind.Is<data::Cards>() ? Saved().cards.FindBy(kind.As<data::Cards>()) : nullptr;
    return card ? card->quantity : 0;
}

TEST_F(Models, AGrantedRewardStaysTakenWhenAListenerAfterTheGrantFails) {
    for (const auto& c : TakeCases()) {
        SCOPED_TRACE(c.name);
        // All five missions are at their targets (1, 2, 1, 3 and 3), which makes the main mission
        // ready to take as well as mission 8.
        LayOutDay({{1, 1}, {2, 2}, {4, 1}, {5, 3}, {8, 3}});
        Handler::Run();
        const economy::BaseRewardModel reward = c.model().GetRewardModel();
        // The save may already hold some of this kind, so the grant is measured as a difference.
        const int before = Held(reward.rewardType);
        // Listeners are called in the order they subscribed. The lobby's line shows the amount
        // already added, so the grant precedes the announcement, and the panel's failure comes
        // when there is nothing left to undo.
        std::vector<std::string> heard;
        // The lobby shows the granted reward; the missions panel's refresh after it fails.
        engine::ScopedSubscription lobby(Handler::OnTakedReward().Subscribe([&](economy::AbstractDailyMissionModel&) {
            heard.push_back("shown, " + std::to_string(Held(reward.rewardType) - before) + " granted");
        }));
        engine::ScopedSubscription panel(Handler::OnTakedReward().Subscribe([&](economy::AbstractDailyMissionModel&) {
            heard.push_back("panel refresh fails");
            throw std::runtime_error("the panel is gone");
        }));
        // Cleared here so that an error found below belongs to the takes.
        log.Clear();

        // The listener's exception does not leave TakeReward; it ends up in the log. The second
        // call grants and announces nothing.
        c.model().TakeReward();
        c.model().TakeReward();

        EXPECT_TRUE(c.savedFlag());
        EXPECT_FALSE(c.model().IsCanTakeReward());
        EXPECT_EQ(Held(reward.rewardType), before + reward.quantity) << "granted once";
        EXPECT_EQ(heard, (std::vector<std::string>{"shown, " + std::to_string(reward.quantity) + " granted",
                                                   "panel refresh fails"}));
        EXPECT_TRUE(log.ContainsError("the panel is gone"));
        Handler::Reset();
    }
}

TEST_F(Models, ARewardTheGrantRefusesCanBeTakenAgain) {
    for (const auto& c : TakeCases()) {
        SCOPED_TRACE(c.name);
        LayOutDay({{1, 1}, {2, 2}, {4, 1}, {5, 3}, {8, 3}});
        Handler::Run();
        bool refuse = true;
        int grants = 0;
        int heard = 0;
        // This stands in for the real grant and reads `refuse` by reference, so the same callback
        // fails at first and succeeds once the flag is turned.
        Handler::SetRewardGrant([&](economy::AbstractDailyMissionModel& model) {
            // Since the mark is set before the grant, a grant that throws must have it taken back;
            // otherwise the player would lose the reward.
            EXPECT_TRUE(model.IsTakedReward()) << "marked taken before the grant";
            if (refuse) throw std::runtime_error("the grant failed");
            ++grants;
        });
        engine::ScopedSubscription lobby(Handler::OnTakedReward().Subscribe([&](economy::AbstractDailyMissionModel&) { ++heard; }));
        log.Clear();

        c.model().TakeReward();
        EXPECT_FALSE(c.savedFlag());
        EXPECT_TRUE(c.model().IsCanTakeReward());
        EXPECT_TRUE(log.ContainsError("the grant failed"));
        EXPECT_EQ(grants, 0);
        EXPECT_EQ(heard, 0) << "a refused take is not announced";

        // The retry grants and announces once; the take after it finds the mission marked and does
        // nothing.
        refuse = false;
        c.model().TakeReward();
        c.model().TakeReward();
        EXPECT_TRUE(c.savedFlag());
        EXPECT_EQ(grants, 1);
        EXPECT_EQ(heard, 1);
        Handler::Reset();
    }
}

TEST_F(Models, ARewardTheProgressCannotTakeIsNotTaken) {
    // The 12 is the hours left of the day. All five missions are complete, so the index is the
    // only thing in the way of the main reward.
    LayOutDay({{1, 1}, {2, 2}, {4, 1}, {5, 3}, {8, 3}}, 12, 15);  // no main reward at index 15
    Handler::Run();
    auto& main = Handler::MainDailyMissionModel();
    MissionsTranscript heard;
    heard.ListenToTakes();
    log.Clear();

    // The grant is the service's own here, and its failure is handled like a refused one: logged,
    // not announced, and the reward can still be taken.
    main.TakeReward();

    EXPECT_FALSE(P().dailyMissions.mainMission.isTakedReward);
    EXPECT_TRUE(main.IsCanTakeReward());
    EXPECT_TRUE(heard.lines.empty());
    EXPECT_TRUE(log.ContainsError("the main reward index 15 is outside the main reward map"));
}

// The main mission counts finished missions, not their progress: with mission 8 at 2 of 3 the
// count is 4, though the single progresses add up to 9.
TEST_F(Models, TheMainMissionCountsTheDaysCompletedMissions) {
    struct Case {
        const char* name;
        std::vector<SavedMission> day;
        float current;
        bool canTake;
    };
    const std::vector<Case> cases{
        {"four of five", {{1, 1}, {2, 2}, {4, 1}, {5, 3}, {8, 2}}, 4, false},
        {"all five", {{1, 1}, {2, 2}, {4, 1}, {5, 3}, {8, 3}}, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayOutDay(c.day);
        Handler::Run();
        auto& main = Handler::MainDailyMissionModel();
        EXPECT_EQ(main.Current(), c.current);
        EXPECT_EQ(main.Target(), 5);
        EXPECT_EQ(main.IsCanTakeReward(), c.canTake);
        MissionsTranscript heard;
        heard.ListenToTakes();
        // With four of five done both calls do nothing; with all five, only the first has an
        // effect.
        main.TakeReward();
        main.TakeReward();
        EXPECT_EQ(heard.lines, c.canTake ? std::vector<std::string>{"taken main"} : std::vector<std::string>{});
        Handler::Reset();
    }
}

// Two missions are enough, because this test reads rewards and completes nothing.
TEST_F(Models, RewardsAreReadFromThePoolAndTheSavedDay) {
    LayOutDay({{5}, {3}}, 12, 3);  // the main reward map's fourth entry: Grodah x20
    Handler::Run();
    struct Case {
        const char* name;
        // What the player is shown and what is granted are separate models. They agree for
        // ordinary missions, but the main reward shows the kind Undefined in place of Grodah,
        // while its quantity of 20 is shown openly.
        economy::RewardVisualizeModel shown;
        economy::BaseRewardModel granted;
        framework::EnumValue kind;
        framework::EnumValue shownKind;
        int quantity;
    };
    auto& main = Handler::MainDailyMissionModel();
    const std::vector<Case> cases{
        {"a chest", Model(5)->GetRewardVisualizeModel(), Model(5)->GetRewardModel(),
         framework::EnumValue::Of(data::Chests::Silver), framework::EnumValue::Of(data::Chests::Silver), 1},
        {"crystals", Model(3)->GetRewardVisualizeModel(), Model(3)->GetRewardModel(),
         framework::EnumValue::Of(data::GameResources::Crystals), framework::EnumValue::Of(data::GameResources::Crystals), 5},
        {"the main reward, hidden until taken", main.GetRewardVisualizeModel(), main.GetRewardModel(),
         framework::EnumValue::Of(data::Cards::Grodah), framework::EnumValue::Of(data::UndefinedRewards::Undefined), 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.granted.rewardType == c.kind);
        EXPECT_EQ(c.granted.quantity, c.quantity);
        EXPECT_TRUE(c.shown.rewardType == c.shownKind);
        EXPECT_EQ(c.shown.quantity, c.quantity);
    }

    // The index is changed under a running service, and the next call already throws: the main
    // reward is looked up from the saved day each time, not kept from Run.
    P().dailyMissions.mainMission.indexMainReward = 15;
    EXPECT_THROW((void)main.GetRewardModel(), std::out_of_range);
    // The main mission's progress follows from the day's missions, so adding to it directly is
    // refused.
    EXPECT_THROW(main.Add(1), std::logic_error);
}

TEST_F(Models, CaptionsAreTheTextsOfTheCurrentLanguage) {
    framework::Localizer::Init();
    framework::Localizer::Change(framework::Languages::DE);
    // One mission of each kind in the day: launch, chest, play and win. The models keep the saved
    // order, so the captions come in that order, with the main mission's put last.
    LayOutDay({{1}, {7}, {2}, {4}});
    Handler::Run();
    std::vector<std::string> captions;
    for (const auto& model : Handler::GetModels()) captions.push_back(model->Caption());
    captions.push_back(Handler::MainDailyMissionModel().Caption());
    // The captions are already copied into strings, so the localizer can be reset before they are
    // checked.
    framework::Localizer::Reset();
    EXPECT_THAT(captions, testing::ElementsAre("Starte das Spiel", "Öffne Truhen", "Spiele Kämpfe", "Gewinne Kämpfe",
                                               "Erfülle alle Missionen für die Hauptbelohnung"));
}

}  // namespace
}  // namespace economytest
