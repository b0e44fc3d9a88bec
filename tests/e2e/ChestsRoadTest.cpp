// A chest won in battle as a player meets it, headless through the screen against the local game services,
// on a manual server clock once the lobby is up: the flight into the first slot, the start of the unlock, the
// opening and the taps through the unboxing, and what the store holds afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/enums/Chests.h"
#include "data/economy/ChestsConfig.h"
#include "data/enums/GameResources.h"
#include "engine/ui/Image.h"
#include "framework/services/ManualServerClock.h"
#include "framework/services/ServerClock.h"
#include "lobby/chests/ItemSlotBoxUnlocking.h"
#include "lobby/chests/LockedState.h"
#include "lobby/chests/StationBehaviour.h"
#include "lobby/chests/WaitToUnlockingSlotState.h"
#include "lobby/shop/NotEnoughResourcesModal.h"
#include "lobby/chests/SlotsBoxUnlockingUI.h"
#include "lobby/hub/LobbyUI.h"
#include "lobby/rewards/RewardVisualizer.h"
#include "lobby/rewards/UnboxingVisualizer.h"
#include "tests/e2e/GameFixture.h"

namespace {

// Each test plays the same opening in order: services first, then the saved player, then the
// launch. SaveAReturningPlayer destroys the live progress object once it is stored, so a chest has
// to be planted inside its edit callback for the launched game to find it.
class ChestsRoad : public e2e::GameFixture {
protected:
    // The server clock is set through static calls and outlives the fixture, so without the reset
    // the next test in this process would start on this one's stopped clock.
    ~ChestsRoad() override { framework::ServerClock::Reset(); }

    // Taps through the open unboxing until its summary offers Take: the unboxing's own zone for the next
    // reward, the reveal's to close it. Answers what the counter read after each reward was asked for; the
    // first reveal is pictured under the name given.
    std::vector<int> TapThroughTheUnboxing(const std::string& revealShot = {}) {
        // The unboxing must already be open. A caller checks IsTakeShown afterwards, because the
        // loop also ends, without failing, when its 60 passes run out.
        lobby::UnboxingVisualizer& unboxing = Lobby().UnboxingVisualizer();
        engine::GameObject* unboxingZone = Named(unboxing.gameObject(), "TapZone");
        engine::GameObject* revealZone = Named(Lobby().RewardVisualizer().gameObject(), "TapZone");
        std::vector<int> left;
        for (int taps = 0; taps < 60; ++taps) {
            // The reveal is looked at first, since it has to be closed before the next reward can
            // be asked for. Only a tap on the unboxing's own zone adds a reading, so closing a
            // reveal leaves no duplicate: three rewards read 2, 1, 0.
            if (Lobby().RewardVisualizer().IsShowed()) {
                driver.Tap(revealZone);
            } else if (unboxing.IsTakeShown()) {
                break;
            } else {
                driver.Tap(unboxingZone);
                left.push_back(unboxing.LeftRewardsToShow());  // what the counter reads now
            }
            driver.WaitSeconds(0.8);
            if (taps == 0 && !revealShot.empty()) Shot(revealShot);
        }
        return left;
    }
    // What a chest can give, summed: coins, crystals and the copies of every card (energy restores by itself).
    static long Holdings() {
        long total = P().game.GetResource(data::GameResources::Coins) + P().game.GetResource(data::GameResources::Crystals);
        // The extra one per entry makes a newly added card raise the sum even while its quantity
        // is 0.
        for (const auto& card : P().cards.Items()) total += card.quantity + 1;
        for (const auto& card : P().spellsCards.Items()) total += card.quantity + 1;
        return total;
    }

    // From here on the game's clock is the test's, going on from the time the game had.
    void TakeTheClock() {
        // The manual clock is given the current time before it is installed. In the other order
        // Now() would read the manual clock itself, and the times already stored in the progress
        // would be measured from the wrong moment.
        clock->Set(framework::ServerClock::Now());
        framework::ServerClock::Set(clock);
    }

    // Shared with ServerClock, so that advancing it here moves the time the game reads.
    std::shared_ptr<framework::ManualServerClock> clock = std::make_shared<framework::ManualServerClock>();
};

TEST_F(ChestsRoad, AChestWonInBattleFliesIntoTheFirstSlotUnlocksAndOpensIntoItsRewardsOnce) {
    StartServices();
    int chestId = -1;
    // The chest is created without being put into a slot, which is what leaves it to be flown in
    // at the lobby's start. Its id is carried out of the callback because the progress object
    // itself is gone after the save.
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
    // Named also finds inactive objects, so a result here does not yet mean the chest is flying;
    // the wait below checks that.
    ASSERT_TRUE(flight);
    auto* image = flight->GetComponentInChildren<engine::Image>(true);
    ASSERT_TRUE(driver.WaitUntil([&] { return flight->activeInHierarchy(); }, 2)) << "no chest in the air";
    // The waits add up from the moment the flight is seen: full size at 0.5 s, three quarters at
    // 1.25 s, gone by 2.05 s. An extra wait between them would shift the later samples, so the
    // offer is closed only after the landing.
    driver.WaitSeconds(0.5);
    EXPECT_NEAR(image->transform()->localScale().x, 1.f, 0.03f);
    driver.WaitSeconds(0.75);
    EXPECT_NEAR(image->transform()->localScale().x, 0.75f, 0.03f);
    Shot("chest-flight");
    driver.WaitSeconds(0.8);
    EXPECT_FALSE(flight->activeInHierarchy()) << "the chest has landed";
    CloseTheOffer();
    ASSERT_EQ(P().slotsBoxUnlocking.Items().At(0).containtsChestId, chestId);

    // Taken before the start is tapped, so that the unlock begins and ends on the same clock.
    TakeTheClock();
    lobby::SlotsBoxUnlocking::ItemSlotBoxUnlocking* slot = Lobby().SlotsBoxUnlocking().Slots().at(0);
    driver.Tap(slot->ButtonStart()->gameObject());
    driver.WaitSeconds(0.5);
    EXPECT_EQ(P().slotsBoxUnlocking.Items().At(0).unlockingState, progress::SlotBoxUnlocking::UnlockingStates::Unlocking);
    clock->Advance(framework::TimeSpan::FromSeconds(3));  // the first unlock of a player takes 3 s
    ASSERT_TRUE(driver.WaitUntil(
        [&] { return P().slotsBoxUnlocking.Items().At(0).unlockingState == progress::SlotBoxUnlocking::UnlockingStates::Unlocked; },
        3));
    // The stored state and the slot's button are waited for separately, as the button may follow
    // the state some frames later.
    ASSERT_TRUE(driver.WaitUntil([&] { return slot->ButtonOpen()->gameObject()->activeInHierarchy(); }, 2));

    const long before = Holdings();
    driver.Tap(slot->ButtonOpen()->gameObject());
    driver.WaitSeconds(1);
    lobby::UnboxingVisualizer& unboxing = Lobby().UnboxingVisualizer();
    ASSERT_TRUE(unboxing.IsShowed());
    // This sum, taken before any reward is revealed, is the baseline for the checks after Take and
    // after the reload.
    const long opened = Holdings();
    EXPECT_GT(opened, before) << "the chest's rewards are entered as it opens";
    const int rewards = static_cast<int>(unboxing.GetModel().rewards.size());
    ASSERT_GT(rewards, 0);

    // Taps through the unboxing: each reward revealed in turn, the count going down, then the summary.
    const std::vector<int> left = TapThroughTheUnboxing("chest-reveal");
    ASSERT_TRUE(unboxing.IsTakeShown());
    Shot("chest-summary");
    ASSERT_FALSE(left.empty());
    // Starts at the second reading because each is compared with the one before. With a single
    // reward the loop does nothing and the check for a final 0 stands alone.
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
    // Reads the stored values back into the progress, so a change that lived only in memory would
    // show up in the repeated checks below.
    P().Load();
    EXPECT_EQ(Holdings(), opened);
    EXPECT_EQ(P().chests.countOpens, opensBefore + 1);
    EXPECT_EQ(P().chests.FindById(chestId), nullptr);
    EXPECT_FALSE(P().slotsBoxUnlocking.Items().At(0).IsBusy());
}

TEST_F(ChestsRoad, StartingOneOfTwoWaitingChestsLocksTheOtherAndPayingExactlyTheUnlockPriceOpensIt) {
    StartServices();
    // Both chests already sit in slots 0 and 1, so this test starts from two waiting slots and not
    // from a flight.
    SaveAReturningPlayer([](progress::Progress& p) {
        p.slotsBoxUnlocking.quantityStartedUnlocking = 1;  // not a new player's first, 3-second unlock
        for (int i = 0; i < 2; ++i) {
            progress::Chest& chest = p.chests.Create();
            chest.type = data::Chests::Golden;
            p.slotsBoxUnlocking.Items().At(static_cast<std::size_t>(i)).containtsChestId = chest.Id();
        }
    });
    Launch();
    ASSERT_TRUE(WaitForScene("Lobby", 30)) << "still in " << ActiveScene();
    driver.WaitSeconds(1);
    CloseTheOffer();
    TakeTheClock();
    using States = progress::SlotBoxUnlocking::UnlockingStates;
    auto slots = Lobby().SlotsBoxUnlocking().Slots();
    // Looks at the state the slot's station is in on the screen, not at the saved progress: the
    // second slot is locked because of its neighbour, which its own chest id does not tell.
    auto showsLocked = [&](int i) {
        auto* station = slots.at(static_cast<std::size_t>(i))->Station();
        return dynamic_cast<lobby::SlotsBoxUnlocking::LockedState*>(station->CurrentState()) != nullptr;
    };
    auto waits = [&](int i) {
        auto* station = slots.at(static_cast<std::size_t>(i))->Station();
        return dynamic_cast<lobby::SlotsBoxUnlocking::WaitToUnlockingSlotState*>(station->CurrentState()) != nullptr;
    };
    EXPECT_TRUE(waits(0));
    EXPECT_TRUE(waits(1));

    driver.Tap(slots[0]->ButtonStart()->gameObject());
    driver.WaitSeconds(0.5);
    EXPECT_EQ(P().slotsBoxUnlocking.Items().At(0).unlockingState, States::Unlocking);
    EXPECT_TRUE(showsLocked(1)) << "one chest unlocks at a time";
    Shot("chests-one-unlocking");

    // Unlocking at once: one short opens the shortfall, the exact price unlocks.
    const auto& price = data::ChestsConfig::Instance().Get(data::Chests::Golden).priceUnlock;
    const auto resource = price.Current().As<data::GameResources>();
    // ChangeResource takes a difference, so the amount held is subtracted to land one below the
    // price whatever the player had. With a price of 50 and 200 held, the change is 50 - 1 - 200 =
    // -151, which leaves 49.
    P().game.ChangeResource(resource, price.value - 1 - P().game.GetResource(resource));
    driver.Tap(Named(slots[0]->gameObject(), "Unlock"));
    driver.WaitSeconds(0.5);
    auto& dialog = Lobby().UnlockBoxModal();
    ASSERT_TRUE(dialog.IsShowed());
    Shot("chests-unlock-dialog");
    engine::GameObject* pay = Named(dialog.gameObject(), "BtnUnlock");
    ASSERT_TRUE(pay);
    driver.Tap(pay);
    driver.WaitSeconds(0.5);
    auto& shortfall = Lobby().NotEnoughResourcesModal();
    ASSERT_TRUE(shortfall.IsShowed());
    ASSERT_TRUE(shortfall.GetModel());
    EXPECT_EQ(shortfall.GetModel()->quantity, 1);
    // A refused payment must leave the unlock running as it was.
    EXPECT_EQ(P().slotsBoxUnlocking.Items().At(0).unlockingState, States::Unlocking);
    shortfall.Hide();
    driver.WaitSeconds(0.5);
    // Brings the balance to exactly the price, so the payment that follows must succeed and leave
    // 0.
    P().game.ChangeResource(resource, 1);
    // The dialog may or may not still be open once the shortfall is hidden; either is accepted,
    // and it is reopened only if needed.
    if (!dialog.IsShowed()) {
        driver.Tap(Named(slots[0]->gameObject(), "Unlock"));
        driver.WaitSeconds(0.5);
    }
    driver.Tap(pay);
    driver.WaitSeconds(0.5);
    EXPECT_EQ(P().slotsBoxUnlocking.Items().At(0).unlockingState, States::Unlocked);
    EXPECT_EQ(P().game.GetResource(resource), 0);
    EXPECT_TRUE(showsLocked(1)) << "still locked until the first chest is opened";

    // Opening the first frees the second.
    ASSERT_TRUE(driver.WaitUntil([&] { return slots[0]->ButtonOpen()->gameObject()->activeInHierarchy(); }, 2));
    driver.Tap(slots[0]->ButtonOpen()->gameObject());
    driver.WaitSeconds(1);
    lobby::UnboxingVisualizer& unboxing = Lobby().UnboxingVisualizer();
    TapThroughTheUnboxing();
    ASSERT_TRUE(unboxing.IsTakeShown());
    driver.Tap(Named(unboxing.gameObject(), "Take"));
    driver.WaitSeconds(1);
    EXPECT_FALSE(P().slotsBoxUnlocking.Items().At(0).IsBusy());
    EXPECT_TRUE(waits(1)) << "the second chest can be started now";

    const int held = P().game.GetResource(resource);  // what the chest gave
    driver.WaitSeconds(0.5);
    P().Load();
    EXPECT_FALSE(P().slotsBoxUnlocking.Items().At(0).IsBusy());
    // A slot counts as busy as soon as it holds a chest, even one whose unlock has not been
    // started.
    EXPECT_TRUE(P().slotsBoxUnlocking.Items().At(1).IsBusy());
    EXPECT_EQ(P().game.GetResource(resource), held);
}

TEST_F(ChestsRoad, UnderVipAStartedChestIsUnlockedAtOnce) {
    StartServices();
    SaveAReturningPlayer([](progress::Progress& p) {
        // Counts one unlock as already started, so the short first unlock cannot be what opens
        // this chest.
        p.slotsBoxUnlocking.quantityStartedUnlocking = 1;
        progress::Chest& chest = p.chests.Create();
        chest.type = data::Chests::Golden;
        p.slotsBoxUnlocking.Items().At(0).containtsChestId = chest.Id();
    });
    Launch();
    ASSERT_TRUE(WaitForScene("Lobby", 30)) << "still in " << ActiveScene();
    driver.WaitSeconds(1);
    CloseTheOffer();
    TakeTheClock();
    // VIP bought a day ago on the game's clock, for its seven days.
    P().game.dateTimeEndVip = framework::Add(clock->Now(), framework::TimeSpan::FromDays(6));
    // The end date is set before the flag and lies on the clock just taken: seven days less the
    // one gone by leaves six.
    P().game.isActiveVip = true;
    driver.WaitSeconds(0.5);
    // Half a second of play has passed, so this confirms that the running game keeps VIP on while
    // its end is still ahead.
    ASSERT_TRUE(P().game.isActiveVip);
    lobby::SlotsBoxUnlocking::ItemSlotBoxUnlocking* slot = Lobby().SlotsBoxUnlocking().Slots().at(0);
    driver.Tap(slot->ButtonStart()->gameObject());
    driver.WaitSeconds(0.5);
    // The clock is never advanced in this test, so the unlocked state cannot come from time
    // running out.
    EXPECT_EQ(P().slotsBoxUnlocking.Items().At(0).unlockingState, progress::SlotBoxUnlocking::UnlockingStates::Unlocked)
        << "no hour to wait under VIP";
    EXPECT_TRUE(slot->ButtonOpen()->gameObject()->activeInHierarchy());
}

TEST_F(ChestsRoad, AChestWonWithEverySlotBusyFliesToTheFirstSlotWithTheWarningAndIsGone) {
    StartServices();
    int won = -1;
    SaveAReturningPlayer([&](progress::Progress& p) {
        // Fills every slot first; the chest created after the loop is then the only one that no
        // slot refers to.
        for (auto& slot : p.slotsBoxUnlocking.Items()) {
            progress::Chest& chest = p.chests.Create();
            slot.containtsChestId = chest.Id();
        }
        won = p.chests.Create().Id();
    });
    Launch();
    ASSERT_TRUE(WaitForScene("Lobby", 30)) << "still in " << ActiveScene();
    engine::GameObject* flight = Named(Lobby().gameObject(), "FlyingChest");
    engine::GameObject* warning = Named(Lobby().gameObject(), "SlotsFull");
    ASSERT_TRUE(flight);
    ASSERT_TRUE(driver.WaitUntil([&] { return flight->activeInHierarchy(); }, 2)) << "no chest in the air";
    // One second in, the chest is still on its way and the warning should be up. The later 1.2 s
    // bring the total to 2.2 s, past the landing.
    driver.WaitSeconds(1);
    ASSERT_TRUE(warning);
    EXPECT_TRUE(warning->activeInHierarchy()) << "the slots-full warning";
    Shot("chests-full-flight");
    driver.WaitSeconds(1.2);
    EXPECT_FALSE(flight->activeInHierarchy());
    EXPECT_EQ(P().chests.FindById(won), nullptr) << "a chest without a slot is let go";
    for (const auto& slot : P().slotsBoxUnlocking.Items()) EXPECT_NE(slot.containtsChestId, won);
    driver.WaitSeconds(0.5);
    // The removal has to be in the store as well, or the chest would come back with the reload.
    P().Load();
    EXPECT_EQ(P().chests.FindById(won), nullptr);
}

}  // namespace
