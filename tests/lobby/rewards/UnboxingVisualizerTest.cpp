// The chest unboxing view: one reward revealed per tap through the lobby's reveal (a reveal that has settled
// taken back first), the count of rewards left, Take once the last reward is out, and a chest with nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/enums/Chests.h"
#include "lobby/rewards/UnboxingVisualizer.h"
#include "tests/lobby/rewards/RevealFixture.h"

namespace lobbytest {
namespace {

class UnboxingVisualizerTest : public RevealFixture {
protected:
    void SetUp() override {
        RevealFixture::SetUp();
        engine::World::BuildScope scope;
        auto* go = MakeObject("UnboxingVisualizer");
        unboxing = go->AddComponent<lobby::UnboxingVisualizer>();
        caption = MakeCaption(go);
        unboxing->SetCaption(caption);
        take = MakeCustomButton("Take", go);
        unboxing->SetButtonTake(take);
        unboxing->SetTapZone(Make<engine::Button>("TapZone", go));
        unboxing->Init(reveal);
        go->SetActive(false);
    }
    // The lobby's order for one opened chest: shown, given its model, reset.
    void Open(std::vector<lobby::RewardVisualizer::Model> rewards) {
        unboxing->Show();
        unboxing->SetModel({data::Chests::Golden, std::move(rewards)});
        unboxing->Default();
    }

    lobby::UnboxingVisualizer* unboxing = nullptr;
    engine::Text* caption = nullptr;
    framework::CustomButton* take = nullptr;
};

TEST_F(UnboxingVisualizerTest, EachTapRevealsTheNextRewardAndTakeClosesTheViewOnceTheLastIsOut) {
    Open({Coins(10), Coins(20), Coins(30)});
    EXPECT_EQ(caption->text(), "Golden chest: 3 rewards left");
    EXPECT_FALSE(take->IsShowed());
    take->Button()->Press();  // not there yet
    EXPECT_TRUE(unboxing->IsShowed());

    const std::string coins = lobby::RewardVisualizer::Model(Coins(1)).caption;
    for (int tap = 1; tap <= 4; ++tap) {
        SCOPED_TRACE(testing::Message() << "tap " << tap);
        unboxing->Tap();
        const int shown = std::min(tap, 3);
        EXPECT_EQ(unboxing->LeftRewardsToShow(), 3 - shown);
        EXPECT_TRUE(reveal->IsShowed());
        EXPECT_EQ(revealCaption->text(), coins + " +" + std::to_string(10 * shown));
        EXPECT_EQ(take->IsShowed(), shown == 3);
        EXPECT_EQ(caption->text(), shown == 3
                                       ? "Golden chest: 3 rewards, Take"
                                       : "Golden chest: " + std::to_string(3 - shown) + " rewards left");
        if (tap < 4) {
            EXPECT_EQ(reveal->RewardState(), States::Showing) << "each reward is revealed anew";
        }
        RunSeconds(1.5);  // the reveal settles; the next tap takes it back first
        EXPECT_EQ(reveal->RewardState(), States::Showed);
    }
    EXPECT_EQ(hidden, 0) << "the unboxing steps the reveal without closing it";
    take->Button()->Press();
    EXPECT_FALSE(unboxing->IsShowed());
}

TEST_F(UnboxingVisualizerTest, AChestThatGaveNothingOffersTakeAtOnce) {
    Open({});
    EXPECT_EQ(unboxing->LeftRewardsToShow(), 0);
    EXPECT_TRUE(take->IsShowed());
    EXPECT_EQ(caption->text(), "Golden chest: 0 rewards, Take");
    unboxing->Tap();
    EXPECT_FALSE(reveal->IsShowed());
    unboxing->ClickTake();
    EXPECT_FALSE(unboxing->IsShowed());

    Open({Coins(1)});  // the next chest starts over
    EXPECT_FALSE(take->IsShowed());
    EXPECT_EQ(unboxing->LeftRewardsToShow(), 1);
}

}  // namespace
}  // namespace lobbytest
