// The Seasons tab as a player uses it, headless through the screen against the local game services: a
// season at 180 points of stages needing 100, 150, 200 and more comes into view at stage 1, stage 0's VIP
// reward without VIP leads to the Shop's VIP offer, its Base reward is taken and is in the store after the
// next save.
#include <gtest/gtest.h>

#include <string>

#include "data/economy/PremiumShopConfig.h"
#include "lobby/hub/LobbyUI.h"
#include "lobby/shop/OfferInfoModal.h"
#include "progress/Progress.h"
#include "tests/e2e/GameFixture.h"

namespace {

class SeasonsRoad : public e2e::GameFixture {
protected:
    void TapSeasons() {
        driver.Tap("LobbyUI/Column/Tabs/Seasons");
        driver.WaitSeconds(1);
    }
    static constexpr const char* LADDER = "LobbyUI/Column/Pages/Seasons/Ladder/View/Content/";
};

TEST_F(SeasonsRoad, TheLadderComesToTheStageBeingFilledAndStageZerosRewardsAreTakenOrSold) {
    StartServices();
    SaveAReturningPlayer([](progress::Progress& p) { p.GetById(0)->points = 180; });
    Launch();
    ASSERT_TRUE(WaitForScene("Lobby", 30)) << "still in " << ActiveScene();
    driver.WaitSeconds(1);
    CloseTheOffer();
    TapSeasons();
    const std::string ladder = LADDER;
    EXPECT_TRUE(driver.IsActiveAndVisible(ladder + "Stage_1/Base")) << driver.WhyNotVisible(ladder + "Stage_1/Base");
    Shot("seasons");

    // Without VIP, the VIP place sells VIP.
    const char* back = "LobbyUI/Dialogs/OfferInfoModal/Body/Back";
    driver.Tap(ladder + "Stage_0/VIP/Take");
    driver.WaitSeconds(1);
    EXPECT_EQ(Lobby().MainCategoriesController().Current(), lobby::MainCategories::Shop);
    ASSERT_TRUE(driver.IsActiveAndVisible(back));
    EXPECT_EQ(Lobby().OfferInfoModal().OfferObject()->Offer().id, data::PremiumShopConfig::Instance().vipOffer.id);
    EXPECT_FALSE(P().GetById(0)->stages.At(0).vipPlace.isTakedReward);
    driver.Tap(back);
    driver.WaitSeconds(1);

    TapSeasons();
    driver.Tap(ladder + "Stage_0/Base/Take");
    ASSERT_TRUE(driver.WaitForVisible("LobbyUI/Dialogs/RewardVisualizer/TapZone/Body", 2));
    driver.WaitSeconds(2);
    driver.Tap("LobbyUI/Dialogs/RewardVisualizer/TapZone/Body");
    driver.WaitSeconds(1);
    EXPECT_TRUE(driver.TryFind(ladder + "Stage_0/Base/Taked"));
    EXPECT_TRUE(driver.TryFind(ladder + "Stage_0/VIP/Take"));

    // What the store holds after the next save.
    P().Load();
    EXPECT_TRUE(P().GetById(0)->stages.At(0).basePlace.isTakedReward);
    EXPECT_FALSE(P().GetById(0)->stages.At(0).vipPlace.isTakedReward);
}

}  // namespace
