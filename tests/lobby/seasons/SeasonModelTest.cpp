// The season the lobby shows: the point total split over the stages, the stage being filled, which rewards
// can be taken with VIP on and off, the takes, the errors of a bad data set or progress, and the season
// screen's take presses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/configs/SeasonsConfig.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "lobby/seasons/SeasonModel.h"
#include "lobby/seasons/SeasonsUI.h"
#include "tests/economy/EditedDataSets.h"
#include "tests/lobby/chests/LobbyWidgetsFixture.h"

namespace lobbytest {
namespace {

using data::SeasonStagePlaces;
using lobby::SeasonModel;
using nlohmann::json;

// Builds small season data sets as JSON, puts them in place of the seasons configuration and
// checks what a season model makes of them and of the saved progress. The fixture writes the data
// set and reconciles the progress with it before a test body runs, so the saved season 0 exists by
// then. Tests then change the saved points, taken flags and VIP flag beneath a model already
// built, which shows that its answers come from the state at the time of the call. The screen
// fixture puts the seasons UI on the same data, and its test records what the take event carries.
json Reward(const std::string& type, int value, int quantity) {
    return {{"_multyEnums", {{"_current", {{"serializedType", {{"strType", type}}}, {"enumValue", value}}}}},
            {"value", {{"quantity", quantity}}}};
}
// The need doubles as the base reward's quantity, so a reward taken from the wrong stage shows by
// its number: Stage(100) is reported as "GameResources.Coins x100". The VIP reward is the same for
// every stage.
json Stage(int need) {
    return {{"_needPointsToUnlock", need},
            {"_baseReward", Reward("GameResources", 1, need)},
            {"_vipReward", Reward("Chests", 1, 1)}};
}

class Seasons : public LobbyWidgetsFixture {
protected:
    // Season 0 with stages needing 100, 150 and 200 points, and a season 4 that the lobby does not show.
    void SetUp() override {
        LobbyWidgetsFixture::SetUp();
        WriteSeasons(
            {{{"_id", 0}, {"_caption", "SEASON_EMBERS"}, {"_stages", {Stage(100), Stage(150), Stage(200)}}},
             {{"_id", 4}, {"_caption", "SEASON_FROST"}, {"_stages", {Stage(10)}}}});
    }
    // The two steps belong together: the data set is replaced first, then the saved seasons are
    // brought in line with it. A test may call this again to swap the data set halfway, as the one
    // with the negative need does.
    void WriteSeasons(const json& seasons) {
        dataSets.Replace<data::SeasonsConfig>(
            json{{"tokenIco", "Sprites/Icons/Seasons/Token"}, {"_seasons", seasons}});
        P().ModifySeasonsByConfig();
    }
    // Looks the record up on each call, so it goes on working after a reset has replaced the saved
    // seasons. The result is dereferenced unchecked: season 0 has to be in the progress, which
    // after ResetProgress takes a ModifySeasonsByConfig.
    static progress::Season& Saved() { return *P().GetById(0); }
    static void Vip(bool on) { P().game.isActiveVip = on; }

    economytest::EditedDataSets dataSets;
};

TEST_F(Seasons, ThePointsFillTheStagesOneAfterAnother) {
    // The stages end at totals of 100, 250 and 450. With 180 points stage 0 takes its 100 and the
    // other 80 go to stage 1; above 450 each stage stays at its own need and the surplus is shown
    // nowhere.
    const struct {
        int points;
        std::vector<int> stagePoints;
        std::vector<bool> completed;
        int active;  // -1: every stage completed
    } cases[] = {
        {0, {0, 0, 0}, {false, false, false}, 0},        {99, {99, 0, 0}, {false, false, false}, 0},
        {100, {100, 0, 0}, {true, false, false}, 1},     {180, {100, 80, 0}, {true, false, false}, 1},
        {449, {100, 150, 199}, {true, true, false}, 2},  {450, {100, 150, 200}, {true, true, true}, -1},
        {500, {100, 150, 200}, {true, true, true}, -1},   {5000, {100, 150, 200}, {true, true, true}, -1},
    };
    const SeasonModel model(0);
    ASSERT_EQ(model.Stages().size(), 3u);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points");
        Saved().points = c.points;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(model.CalcPoints(static_cast<int>(i)), c.stagePoints[i]);
            EXPECT_EQ(model.Stages()[i].CurrentPoints(), c.stagePoints[i])
                << "the stage reads the total live";
            EXPECT_EQ(model.Stages()[i].IsCompleted(), c.completed[i]);
        }
        // Starts as neither a stage index nor -1, so the check below proves that the call writes
        // its out parameter even when it returns false.
        int active = 7;
        EXPECT_EQ(model.TryGetActiveStageIndex(active), c.active >= 0);
        EXPECT_EQ(active, c.active);
    }
}

TEST_F(Seasons, ACompletedStageGivesItsBaseRewardOnceAndItsVipRewardOnceWhileVipIsOn) {
    const SeasonModel model(0);
    const auto& stage0 = model.Stages()[0];
    const auto& stage1 = model.Stages()[1];
    EXPECT_FALSE(model.IsExistRewardsToCanTakes()) << "0 points";
    // Exactly the need of stage 0, so from here on only that stage's two places can make
    // IsExistRewardsToCanTakes true.
    Saved().points = 100;
    Vip(false);
    EXPECT_TRUE(stage0.IsCanTakeBaseReward());
    EXPECT_FALSE(stage0.IsCanTakeVipReward()) << "VIP off";
    EXPECT_FALSE(stage1.IsCanTakeBaseReward()) << "stage 1 is not completed";
    EXPECT_TRUE(model.IsExistRewardsToCanTakes());

    stage0.GetPlace(SeasonStagePlaces::Base).TakeReward();
    EXPECT_TRUE(Saved().stages.At(0).basePlace.isTakedReward);
    EXPECT_FALSE(Saved().stages.At(0).vipPlace.isTakedReward) << "the VIP place of the stage is untouched";
    EXPECT_FALSE(stage0.IsCanTakeBaseReward());
    // The VIP reward of stage 0 is still untaken, but with VIP off it does not count as one that
    // can be taken.
    EXPECT_FALSE(model.IsExistRewardsToCanTakes());

    Vip(true);
    EXPECT_TRUE(stage0.IsCanTakeVipReward());
    EXPECT_TRUE(model.IsExistRewardsToCanTakes());
    // Takes through the field and reads back through GetPlace, so both ways have to lead to the
    // same place.
    stage0.vipPlace.TakeReward();
    EXPECT_TRUE(stage0.GetPlace(SeasonStagePlaces::VIP).IsTakedReward());
    EXPECT_FALSE(model.IsExistRewardsToCanTakes());
}

TEST_F(Seasons, ABadPlaceStageOrSeasonIsRefused) {
    const SeasonModel model(0);
    // EXPECT_THROW also accepts types derived from the named one, so a std::invalid_argument would
    // pass here too.
    EXPECT_THROW(model.Stages()[0].GetPlace(static_cast<SeasonStagePlaces>(2)), std::logic_error);
    EXPECT_THROW(SeasonModel(3), std::invalid_argument) << "a season the data set lacks";

    WriteSeasons(
        {{{"_id", 0}, {"_caption", "SEASON_EMBERS"}, {"_stages", {Stage(100), Stage(-5), Stage(200)}}}});
    // The constructor accepts the negative need; the error comes only when points are asked of a
    // stage that the bad need affects.
    const SeasonModel negative(0);
    Saved().points = 120;
    // Stage 0 comes before the bad stage, so its share of the 120 points is still worked out: its
    // full 100.
    EXPECT_EQ(negative.CalcPoints(0), 100);
    EXPECT_THROW(negative.CalcPoints(1), std::invalid_argument);
    EXPECT_THROW(negative.CalcPoints(2), std::invalid_argument) << "a negative need before the stage";
}

TEST_F(Seasons, TheModelReadsTheProgressAnewAfterAReset) {
    const SeasonModel model(0);
    Saved().points = 300;
    // 300 points pass the 250 that stages 0 and 1 need together. A model that held on to the old
    // record would go on calling them completed after the reset.
    ASSERT_TRUE(model.Stages()[1].IsCompleted());
    P().ResetProgress();  // the saved seasons are new records now
    EXPECT_THROW(model.Stages()[1].IsCompleted(), std::invalid_argument) << "no season until reconciled";
    P().ModifySeasonsByConfig();
    EXPECT_FALSE(model.Stages()[0].IsCompleted());
    Saved().points = 100;
    EXPECT_TRUE(model.Stages()[0].IsCompleted());
}

class SeasonsScreen : public Seasons {
protected:
    void SetUp() override {
        Seasons::SetUp();
        engine::World::BuildScope scope;
        auto* go = MakeObject("Seasons");
        screen = go->AddComponent<lobby::SeasonsUI>();
    }

    lobby::SeasonsUI* screen = nullptr;
};

TEST_F(SeasonsScreen, ATakePressComesOnlyFromAShownTakeButtonWithItsPlacesModel) {
    // 260 points complete stages 0 and 1 (100 + 150) and leave 10 of 200 in stage 2. With the base
    // place of stage 1 marked as taken, the cases meet open, taken and uncompleted places.
    Saved().points = 260;
    Saved().stages.At(1).basePlace.isTakedReward = true;
    Vip(false);
    screen->Init();
    // Declared before the subscription and so destroyed after it: the listener writes into this
    // vector by reference.
    std::vector<std::string> taken;
    engine::ScopedSubscription take =
        screen->OnClickTake().Subscribe([&](const lobby::SeasonStagePlace::Model& m) {
            EXPECT_TRUE(m.IsCompletedStage());
            EXPECT_FALSE(m.placeModel.IsTakedReward());
            taken.push_back(engine::Enum<SeasonStagePlaces>::Name(m.placeType) + " " +
                            m.reward.rewardType.ToString() + " x" + std::to_string(m.reward.quantity));
        });
    const struct {
        int stage;
        SeasonStagePlaces place;
        std::vector<std::string> taken;
    } cases[] = {
        {0, SeasonStagePlaces::Base, {"Base GameResources.Coins x100"}},
        {0, SeasonStagePlaces::VIP, {"VIP Chests.Golden x1"}},  // shown without VIP: the lobby sells VIP then
        {1, SeasonStagePlaces::Base, {}},                       // taken already
        {1, SeasonStagePlaces::VIP, {"VIP Chests.Golden x1"}},
        {2, SeasonStagePlaces::Base, {}},  // not completed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stage " << c.stage << " " << engine::Enum<SeasonStagePlaces>::Name(c.place));
        // One listener serves the whole loop and only appends, so without this a press that raises
        // nothing would still show the take of the case before.
        taken.clear();
        screen->ClickTake(c.stage, c.place);
        EXPECT_EQ(taken, c.taken);
    }
}

}  // namespace
}  // namespace lobbytest
