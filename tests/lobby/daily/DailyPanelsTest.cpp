// The daily bonus and daily missions panels: which take clicks they pass on to the lobby, with which
// arguments, and what their captions tell.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/economy/DailyBonusConfig.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "lobby/daily/DailyBonusUI.h"
#include "lobby/daily/DailyMissionsUI.h"
#include "tests/lobby/shop/ScreensFixture.h"

namespace lobbytest {
namespace {

using economy::DailyMissionsHandler;
using testing::ElementsAre;
using testing::IsEmpty;

// Fixture for both panels: MakePanel builds a screen with a caption and calls Init on it, the
// tests write down each announced click as a line in the transcript, and the caption is read only
// after UpdateVisual has redrawn it.
class DailyPanels : public ScreensFixture {
protected:
    template <class TPanel>
    TPanel* MakePanel() {
        auto* panel = MakeScreen<TPanel>(
            [](TPanel* p, engine::GameObject* go) { p->SetCaption(MakeText("Caption", go)); });
        panel->Init();
        return panel;
    }
    // The missions live in static state of the handler, so they are reset here, before the base
    // fixture goes down, or the next test would start with them.
    void TearDown() override {
        DailyMissionsHandler::Reset();
        ScreensFixture::TearDown();
    }
};

TEST_F(DailyPanels, OnlyTheOfferedDaysTakeButtonWorksAndOnlyUntilItsRewardIsTaken) {
    auto* panel = MakePanel<lobby::DailyBonusUI>();
    panel->Own(
        panel->OnClickTakeReward().Subscribe([this](int day) { Note("take " + std::to_string(day)); }));
    const int days = static_cast<int>(data::DailyBonusConfig::Instance().Days().size());
    ASSERT_GE(days, 4);
    // Runs from -1 to days inclusive, one index before the first day and one past the last, so
    // indices out of range are clicked too.
    const auto clickEveryDay = [&] {
        for (int day = -1; day <= days; ++day) panel->ClickTakeReward(day);
    };

    // The index counts from zero while the caption counts from one: index 2 is told as "day 3". At
    // least four days are required above, so a day after the offered one exists as well.
    P().dailyBonus.activeDayIndex = 2;
    P().dailyBonus.isTakedReward = false;
    clickEveryDay();
    panel->UpdateVisual();
    EXPECT_THAT(transcript, ElementsAre("take 2"));
    EXPECT_EQ(CaptionOf(panel), "Daily bonus: day 3 of " + std::to_string(days));

    transcript.clear();
    P().dailyBonus.isTakedReward = true;
    clickEveryDay();
    panel->UpdateVisual();
    EXPECT_THAT(transcript, IsEmpty());
    EXPECT_EQ(CaptionOf(panel), "Daily bonus: day 3 of " + std::to_string(days) + ", taken");
}

TEST_F(DailyPanels, TheMissionRowsPassTheirIndexAndTheMainRowItsModelWhateverTheirState) {
    DailyMissionsHandler::Run();  // draws the first day of a fresh save
    auto* panel = MakePanel<lobby::DailyMissionsUI>();
    panel->Own(
        panel->OnClickTakeReward().Subscribe([this](int index) { Note("take " + std::to_string(index)); }));
    panel->Own(
        panel->OnClickTakeReward_MainMission().Subscribe([this](economy::AbstractDailyMissionModel& model) {
            // Compares addresses, so an equal copy of the main mission would be noted as "take ?"
            // and fail.
            Note(&model == &DailyMissionsHandler::MainDailyMissionModel() ? "take main" : "take ?");
        }));

    // Seven clicks, -1 to 5: the two outer ones must leave no line, the five real rows answer
    // though no mission is completed yet.
    for (int index = -1; index <= DailyMissionsHandler::MISSIONS_PER_DAY; ++index)
        panel->ClickTakeReward(index);
    panel->ClickTakeRewardMainMission();

    EXPECT_THAT(transcript, ElementsAre("take 0", "take 1", "take 2", "take 3", "take 4", "take main"));

    panel->UpdateVisual();
    EXPECT_EQ(CaptionOf(panel), "Daily missions: 0 of 5 completed, 0 taken; main mission 0/5");
    // Adding the whole target completes the second mission, which also moves the main mission from
    // 0/5 to 1/5. A taken mission still counts as completed, hence 1 in both places.
    auto second = DailyMissionsHandler::GetModels().ToVector()[1];
    second->Add(second->Target());
    second->TakeReward();
    panel->UpdateVisual();
    EXPECT_EQ(CaptionOf(panel), "Daily missions: 1 of 5 completed, 1 taken; main mission 1/5");
}

}  // namespace
}  // namespace lobbytest
