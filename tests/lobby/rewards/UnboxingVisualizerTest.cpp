// The chest unboxing view: one reward revealed per tap through the lobby's reveal (a reveal that has settled
// taken back first), the counter of rewards left, the chest's two places, the summary strip with Take once
// the last reward is out, its scale by the number of rewards and its borders, and a chest with nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/enums/Cards.h"
#include "data/enums/Chests.h"
#include "engine/core/World.h"
#include "lobby/rewards/UnboxingMinRewardsVisualizer.h"
#include "lobby/rewards/UnboxingVisualizer.h"
#include "tests/lobby/rewards/RevealFixture.h"

namespace lobbytest {
namespace {

// Plays opened chests through the unboxing view, which shows each reward on the reveal built by
// the base fixture. Open fills the view, and each tap moves one reward from the counter to the
// reveal; when the last is out, the counter gives way to the summary strip and the Take button,
// and the chest moves to its upper place. SetUp registers the template of a summary item before
// the strip is given its name, and joins the view and the reveal through Init, which has to happen
// before a test opens a chest.
constexpr const char* MINI_REWARD = "Test/MiniReward";
// The border colour an item has from its template; finding it later means the item was not
// recoloured.
constexpr engine::Color DESIGNER_BORDER{0.2f, 0.2f, 0.3f, 1};

class UnboxingVisualizerTest : public RevealFixture {
protected:
    void SetUp() override {
        RevealFixture::SetUp();
        engine::World::RegisterTemplate(MINI_REWARD, [](engine::GameObject* parent) {
            auto* go = MakeObject("MiniReward", parent);
            auto* item = go->AddComponent<lobby::ItemMinRewardUnboxing>();
            item->Configure(Make<engine::Image>("Ico", go), Make<engine::Text>("Value", go));
            // The tests find the parts of an item by the child names Value and Border, so renaming
            // them here breaks those lookups.
            auto* frame = Make<engine::Image>("Border", go);
            frame->SetColor(DESIGNER_BORDER);
            item->SetBorder(frame);
            return go;
        });
        engine::World::BuildScope scope;
        auto* go = MakeObject("UnboxingVisualizer");
        unboxing = go->AddComponent<lobby::UnboxingVisualizer>();
        left = Make<framework::Panel>("LeftRewards", go);
        txtLeft = Make<engine::Text>("Left", left->gameObject());
        chest = Make<engine::Image>("Chest", go);
        auto* top = MakeObject("Top", go);
        // The two places differ clearly in height, 500 against 40, so the chest's y alone tells
        // where it stands.
        top->transform()->SetPosition({0, 500, 0});
        auto* center = MakeObject("Center", go);
        center->transform()->SetPosition({0, 40, 0});
        take = MakeCustomButton("Take", go);
        strip = Make<lobby::UnboxingMinRewardsVisualizer>("Summary", go);
        stripPlace = MakeObject("Items", strip->gameObject())->transform();
        strip->Configure(stripPlace, MINI_REWARD);
        unboxing->Configure({left, top->transform(), center->transform(), txtLeft, chest,
                             Make<engine::Button>("TapZone", go), take, strip});
        unboxing->Init(reveal);
        go->SetActive(false);
    }
    // The lobby's order for one opened chest: shown, given its model, reset.
    void Open(std::vector<lobby::RewardVisualizer::Model> rewards) {
        unboxing->Show();
        unboxing->SetModel({data::Chests::Golden, std::move(rewards)});
        unboxing->Default();
    }
    float ChestHeight() const { return chest->transform()->position().y; }

    lobby::UnboxingVisualizer* unboxing = nullptr;
    framework::Panel* left = nullptr;
    engine::Text* txtLeft = nullptr;
    engine::Image* chest = nullptr;
    framework::CustomButton* take = nullptr;
    lobby::UnboxingMinRewardsVisualizer* strip = nullptr;
    engine::Transform* stripPlace = nullptr;
};

TEST_F(UnboxingVisualizerTest, EachTapRevealsTheNextRewardAndTheSummaryWithTakeComesOnceTheLastIsOut) {
    Open({Coins(10), Coins(20), Coins(30)});
    EXPECT_EQ(txtLeft->text(), "3");
    EXPECT_TRUE(left->IsShowed());
    EXPECT_FALSE(take->IsShowed());
    EXPECT_FALSE(strip->IsShowed());
    EXPECT_FLOAT_EQ(ChestHeight(), 40) << "the chest waits in the centre";
    ASSERT_TRUE(chest->sprite());

    // The fourth tap comes after the last reward and must change nothing, so the number shown
    // stops at 3. At tap 2, for example, the counter reads 1 and the reveal +20; at taps 3 and 4
    // they read 0 and +30.
    for (int tap = 1; tap <= 4; ++tap) {
        SCOPED_TRACE(testing::Message() << "tap " << tap);
        unboxing->Tap();
        const int shown = std::min(tap, 3);
        EXPECT_EQ(txtLeft->text(), std::to_string(3 - shown));
        EXPECT_TRUE(reveal->IsShowed());
        EXPECT_EQ(revealQuantity->text(), "+" + std::to_string(10 * shown));
        EXPECT_EQ(take->IsShowed(), shown == 3);
        EXPECT_EQ(strip->IsShowed(), shown == 3);
        EXPECT_EQ(left->IsShowed(), shown < 3);
        EXPECT_FLOAT_EQ(ChestHeight(), shown == 3 ? 500 : 40);
        // Left out for the fourth tap, which has no further reward to start.
        if (tap < 4) {
            EXPECT_EQ(reveal->RewardState(), States::Showing) << "each reward is revealed anew";
        }
        // Longer than the 1.4 s a reveal needs to settle, so the next tap meets a finished reveal
        // and has to take it back before starting another.
        RunSeconds(1.5);  // the reveal settles; the next tap takes it back first
        EXPECT_EQ(reveal->RewardState(), States::Showed);
    }
    EXPECT_EQ(hidden, 0) << "the unboxing steps the reveal without closing it";
    std::vector<std::string> values;
    // The strip must list the rewards in the order they were given, each with its own quantity.
    for (auto* item : strip->Items())
        values.push_back(item->transform()->Find("Value")->gameObject()->GetComponent<engine::Text>()->text());
    EXPECT_EQ(values, (std::vector<std::string>{"+10", "+20", "+30"}));
    take->Button()->Press();
    EXPECT_FALSE(unboxing->IsShowed());
}

TEST_F(UnboxingVisualizerTest, AChestThatRolledNothingShowsTheSummaryAndTakeAtOnce) {
    // With no rewards there is no last tap to bring up the summary, so opening the chest must do
    // it.
    Open({});
    EXPECT_EQ(txtLeft->text(), "0");
    EXPECT_TRUE(take->IsShowed()) << "without Take the view could never be closed";
    EXPECT_TRUE(strip->IsShowed());
    EXPECT_FALSE(left->IsShowed());
    EXPECT_TRUE(strip->Items().empty());
    unboxing->Tap();
    EXPECT_FALSE(reveal->IsShowed()) << "nothing to reveal";
    take->Button()->Press();
    EXPECT_FALSE(unboxing->IsShowed());

    // The same view is used again, so the summary and Take left from the empty chest must be gone
    // and the counter back.
    Open({Coins(1)});  // the next chest starts over
    EXPECT_FALSE(take->IsShowed());
    EXPECT_FALSE(strip->IsShowed());
    EXPECT_TRUE(left->IsShowed());
    EXPECT_EQ(txtLeft->text(), "1");
}

TEST_F(UnboxingVisualizerTest, TheSummaryShrinksPastFourRewardsAndACardKeepsItsRarityBorder) {
    // Up to four rewards keep full size; each one more takes off 0.117, down to a floor of 0.2.
    // Five give 1 - 0.117 = 0.883 and ten give 1 - 6 * 0.117 = 0.298, while eleven would give
    // 0.181 and are held at 0.2.
    const struct {
        int rewards;
        float scale;
    } cases[] = {{1, 1}, {4, 1}, {5, 0.883f}, {10, 0.298f}, {11, 0.2f}, {30, 0.2f}};
    const lobby::RewardVisualizer::Model card(framework::EnumValue::Of(data::Cards::Aldero), 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rewards << " rewards");
        // All but one are coins and the card comes last, so the front and the back of the strip
        // show the two kinds of border. With a single reward there are no coins at all.
        std::vector<lobby::RewardVisualizer::Model> rewards(static_cast<std::size_t>(c.rewards - 1), Coins(5));
        rewards.push_back(card);
        Open(rewards);
        // No time passes between these taps, so a tap must bring out the next reward even while
        // the previous reveal is still running.
        for (int tap = 0; tap < c.rewards; ++tap) unboxing->Tap();
        ASSERT_TRUE(strip->IsShowed());
        EXPECT_NEAR(stripPlace->localScale().x, c.scale, 1e-5);
        EXPECT_NEAR(stripPlace->localScale().y, c.scale, 1e-5);
        EXPECT_EQ(stripPlace->localScale().z, 1);
        const auto items = strip->Items();
        // The strip is filled again for each chest, so items left from the one before would make
        // this count too high.
        ASSERT_EQ(static_cast<int>(items.size()), c.rewards);
        const auto borderOf = [](lobby::ItemMinRewardUnboxing* item) {
            return item->transform()->Find("Border")->gameObject()->GetComponent<engine::Image>()->color();
        };
        EXPECT_EQ(borderOf(items.back()), card.visualizeData.colorCardBorder);
        // With one reward the first item is the card itself, so there is no coin border to check.
        if (c.rewards > 1) {
            EXPECT_EQ(borderOf(items.front()), DESIGNER_BORDER) << "a coin keeps the designer's border";
        }
        take->Button()->Press();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace lobbytest
