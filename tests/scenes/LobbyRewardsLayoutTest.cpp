// The lobby's reward views at both window shapes, over the lobby as the game opens it: the reveal of an Epic
// hero card once it has settled, the reveal of coins while the glare sweeps the picture, and the chest
// unboxing's summary strip of five rewards with Take. Each keeps its parts inside the window and its texts
// whole; a picture of each goes to the build folder's screenshots/lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/enums/Cards.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/SpellsCards.h"
#include "engine/automation/UIDriver.h"
#include "framework/containers/EnumValue.h"
#include "lobby/rewards/RewardVisualizer.h"
#include "lobby/rewards/UnboxingVisualizer.h"
#include "tests/scenes/LobbyScreens.h"

namespace {

using engine::UIDriver;
using framework::EnumValue;
using lobby::RewardVisualizer;

template <int W, int H>
class LobbyRewardsAt : public scenetest::LobbyScreens {
protected:
    LobbyRewardsAt() : LobbyScreens(W, H) {}

    static constexpr const char* REVEAL = "LobbyUI/Dialogs/RewardVisualizer";
    static constexpr const char* UNBOXING = "LobbyUI/Dialogs/UnboxingVisualizer";

    void TourTheRewardViews(const std::string& shape) {
        lobby::LobbyUI& ui = Open();
        UIDriver driver(world, renderer.get());
        const std::string reveal = REVEAL, unboxing = UNBOXING;
        auto expectWhole = [&](const std::string& path, const std::string& picture) {
            SCOPED_TRACE(picture);
            EXPECT_EQ(OutsideTheWindow(driver.Find(path)), "");
            EXPECT_EQ(TextsCut(driver.Find(path)), "");
            Shot(shape + "-" + picture);
        };
        // A reveal as the lobby plays it, looked at the given time after its start.
        RewardVisualizer& view = ui.RewardVisualizer();
        auto revealFor = [&](const RewardVisualizer::Model& model, double seconds) {
            view.SetModel(model);
            view.Show();
            view.ShowReward();
            driver.WaitSeconds(seconds);
        };

        revealFor({EnumValue::Of(data::Cards::Vulunis), 3}, 1.6);
        EXPECT_EQ(view.RewardState(), RewardVisualizer::RewardStates::Showed);
        EXPECT_EQ(driver.ReadText(reveal + "/TapZone/Body/Quantity"), "+3");
        expectWhole(reveal, "reveal-hero");
        view.Hide();
        driver.WaitFrames(2);

        // Half-way through the glare's sweep, the second step of the reveal.
        revealFor({EnumValue::Of(data::GameResources::Coins), 1500}, RewardVisualizer::SHOW_STEP_SECONDS * 1.5);
        EXPECT_EQ(view.RewardState(), RewardVisualizer::RewardStates::Showing);
        ASSERT_TRUE(view.ShadersManager());
        EXPECT_TRUE(view.ShadersManager()->glare.Enabled().Value());
        const float glare = view.ShadersManager()->glare.Interpolate.Value();
        EXPECT_GT(glare, 0.2f);
        EXPECT_LT(glare, 0.8f);
        EXPECT_EQ(driver.ReadText(reveal + "/TapZone/Body/Quantity"), "+1500");
        expectWhole(reveal, "reveal-coins-glare");
        view.Hide();
        driver.WaitFrames(2);

        // A chest of five rewards opened and every reward revealed by the player's taps: the summary is up.
        const std::vector<RewardVisualizer::Model> rewards = {
            {EnumValue::Of(data::GameResources::Coins), 1200}, {EnumValue::Of(data::GameResources::Crystals), 40},
            {EnumValue::Of(data::Cards::Vulunis), 3},          {EnumValue::Of(data::SpellsCards::FireBall), 2},
            {EnumValue::Of(data::Chests::Ruby), 1}};
        lobby::UnboxingVisualizer& chest = ui.UnboxingVisualizer();
        chest.Show();
        chest.SetModel({data::Chests::Golden, rewards});
        chest.Default();
        driver.WaitFrames(3);
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            SCOPED_TRACE(i);
            driver.Tap(unboxing + "/TapZone/Body");
            ASSERT_TRUE(driver.WaitForVisible(reveal + "/TapZone/Body", 2));
            driver.WaitSeconds(1.6);
            driver.Tap(reveal + "/TapZone/Body");
            driver.WaitFrames(3);
        }
        driver.WaitSeconds(1.5);  // the chest moves up and the summary comes in
        EXPECT_TRUE(chest.IsTakeShown());
        EXPECT_EQ(driver.Find(unboxing + "/TapZone/Body/MinRewards/Items")->transform()->childCount(), 5);
        expectWhole(unboxing, "unboxing-summary");
    }
};
using LobbyRewardsPortrait = LobbyRewardsAt<1080, 1920>;
using LobbyRewardsLandscape = LobbyRewardsAt<1920, 1080>;

TEST_F(LobbyRewardsPortrait, TheRevealsAndTheUnboxingSummaryShowWhole) { TourTheRewardViews("portrait"); }
TEST_F(LobbyRewardsLandscape, TheRevealsAndTheUnboxingSummaryShowWhole) { TourTheRewardViews("landscape"); }

}  // namespace
