// A chest won in battle as a player meets it, headless through the screen against the local game services,
// on a manual server clock once the lobby is up: the flight into the first slot, the start of the unlock, the
// opening and the taps through the unboxing, and what the store holds afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "engine/ui/Image.h"
#include "framework/services/ManualServerClock.h"
#include "framework/services/ServerClock.h"
#include "lobby/chests/ItemSlotBoxUnlocking.h"
#include "lobby/chests/SlotsBoxUnlockingUI.h"
#include "lobby/hub/LobbyUI.h"
#include "lobby/rewards/RewardVisualizer.h"
#include "lobby/rewards/UnboxingVisualizer.h"
#include "tests/e2e/GameFixture.h"

namespace {

class ChestsRoad : public e2e::GameFixture {
protected:
    ~ChestsRoad() override { framework::ServerClock::Reset(); }

    lobby::LobbyUI& Lobby() {
        auto* ui = world.FindObjectOfType<lobby::LobbyUI>();
        if (!ui) throw std::logic_error("no lobby on the screen");
        return *ui;
    }
    static progress::Progress& P() { return *progress::Progress::Instance(); }
    static engine::GameObject* Named(engine::GameObject* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->name() == name) return root;
        for (int i = 0; i < root->transform()->childCount(); ++i)
            if (auto* found = Named(root->transform()->GetChild(i)->gameObject(), name)) return found;
        return nullptr;
    }
    // What a chest can give, summed: coins, crystals and the copies of every card (energy restores by itself).
    static long Holdings() {
        long total = P().game.GetResource(data::GameResources::Coins) + P().game.GetResource(data::GameResources::Crystals);
        for (const auto& card : P().cards.Items()) total += card.quantity + 1;
        for (const auto& card : P().spellsCards.Items()) total += card.quantity + 1;
        return total;
    }

    std::shared_ptr<framework::ManualServerClock> clock =
        std::make_shared<framework::ManualServerClock>(framework::DateTime(2026, 12, 28, 10, 0, 0));
};

TEST_F(ChestsRoad, AChestWonInBattleFliesIntoTheFirstSlotUnlocksAndOpensIntoItsRewardsOnce) {
    StartServices();
    int chestId = -1;
    SaveAReturningPlayer([&](progress::Progress& p) {
        progress::Chest& chest = p.chests.Create();
        chest.type = data::Chests::Silver;
        chestId = chest.Id();
    });
    Launch();
    ASSERT_TRUE(WaitForScene("Lobby", 30)) << "still in " << ActiveScene();
    const int opensBefore = P().chests.countOpens;

    // The flight: it begins as the lobby starts.
    engine::GameObject* flight = Named(Lobby().gameObject(), "FlyingChest");
    ASSERT_TRUE(flight);
    auto* image = flight->GetComponentInChildren<engine::Image>(true);
    ASSERT_TRUE(driver.WaitUntil([&] { return flight->activeInHierarchy(); }, 2)) << "no chest in the air";
    driver.WaitSeconds(0.5);
    EXPECT_NEAR(image->transform()->localScale().x, 1.f, 0.03f);
    driver.WaitSeconds(0.75);
    EXPECT_NEAR(image->transform()->localScale().x, 0.75f, 0.03f);
    Shot("chest-flight");
    driver.WaitSeconds(0.8);
    EXPECT_FALSE(flight->activeInHierarchy()) << "the chest has landed";
    const char* back = "LobbyUI/Dialogs/OfferInfoModal/Body/Back";
    if (driver.IsActiveAndVisible(back)) driver.Tap(back);
    driver.WaitSeconds(0.5);
    ASSERT_EQ(P().slotsBoxUnlocking.Items().At(0).containtsChestId, chestId);

    // From here the game's clock is the test's.
    framework::ServerClock::Set(clock);
    lobby::SlotsBoxUnlocking::ItemSlotBoxUnlocking* slot = Lobby().SlotsBoxUnlocking().Slots().at(0);
    driver.Tap(slot->ButtonStart()->gameObject());
    driver.WaitSeconds(0.5);
    EXPECT_EQ(P().slotsBoxUnlocking.Items().At(0).unlockingState, progress::SlotBoxUnlocking::UnlockingStates::Unlocking);
    clock->Advance(framework::TimeSpan::FromSeconds(3));  // the first unlock of a player takes 3 s
    ASSERT_TRUE(driver.WaitUntil(
        [&] { return P().slotsBoxUnlocking.Items().At(0).unlockingState == progress::SlotBoxUnlocking::UnlockingStates::Unlocked; },
        3));
    ASSERT_TRUE(driver.WaitUntil([&] { return slot->ButtonOpen()->gameObject()->activeInHierarchy(); }, 2));

    const long before = Holdings();
    driver.Tap(slot->ButtonOpen()->gameObject());
    driver.WaitSeconds(1);
    lobby::UnboxingVisualizer& unboxing = Lobby().UnboxingVisualizer();
    ASSERT_TRUE(unboxing.IsShowed());
    const long opened = Holdings();
    EXPECT_GT(opened, before) << "the chest's rewards are entered as it opens";
    const int rewards = static_cast<int>(unboxing.GetModel().rewards.size());
    ASSERT_GT(rewards, 0);

    // Taps through the unboxing: each reward revealed in turn, the count going down, then the summary.
    engine::GameObject* unboxingZone = Named(unboxing.gameObject(), "TapZone");
    engine::GameObject* revealZone = Named(Lobby().RewardVisualizer().gameObject(), "TapZone");
    std::vector<int> left;
    for (int taps = 0; taps < 60; ++taps) {
        if (Lobby().RewardVisualizer().IsShowed()) {
            driver.Tap(revealZone);
        } else if (unboxing.IsTakeShown()) {
            break;
        } else {
            driver.Tap(unboxingZone);
            left.push_back(unboxing.LeftRewardsToShow());  // what the counter reads now
        }
        driver.WaitSeconds(0.8);
        if (taps == 0) Shot("chest-reveal");
    }
    ASSERT_TRUE(unboxing.IsTakeShown());
    Shot("chest-summary");
    ASSERT_FALSE(left.empty());
    for (std::size_t i = 1; i < left.size(); ++i) EXPECT_EQ(left[i], left[i - 1] - 1) << "the count goes down by one";
    EXPECT_EQ(left.back(), 0);
    driver.Tap(Named(unboxing.gameObject(), "Take"));
    driver.WaitSeconds(1);
    EXPECT_FALSE(unboxing.IsShowed());

    EXPECT_EQ(Holdings(), opened) << "entered once, not again by the reveal or Take";
    EXPECT_EQ(P().chests.countOpens, opensBefore + 1);
    EXPECT_EQ(P().chests.FindById(chestId), nullptr);
    EXPECT_FALSE(P().slotsBoxUnlocking.Items().At(0).IsBusy());

    // What the store holds after the next save.
    driver.WaitSeconds(0.5);
    P().Load();
    EXPECT_EQ(Holdings(), opened);
    EXPECT_EQ(P().chests.countOpens, opensBefore + 1);
    EXPECT_EQ(P().chests.FindById(chestId), nullptr);
    EXPECT_FALSE(P().slotsBoxUnlocking.Items().At(0).IsBusy());
}

}  // namespace
