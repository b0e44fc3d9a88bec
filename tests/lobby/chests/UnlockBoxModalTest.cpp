// The dialog that pays for a chest's unlocking: the price paid to the last crystal or the shortfall told, the
// dialog closed by its own slot's unlock only, and what it shows: the chest, the time left, the price and
// what the chest can hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/enums/Chests.h"
#include "engine/core/World.h"
#include "lobby/chests/UnlockBoxModal.h"
#include "tests/lobby/chests/LobbyWidgetsFixture.h"

namespace lobbytest {
namespace {

using data::GameResources;
using States = progress::SlotBoxUnlocking::UnlockingStates;

class UnlockBoxModalTest : public LobbyWidgetsFixture {
protected:
    void SetUp() override {
        LobbyWidgetsFixture::SetUp();
        P().slotsBoxUnlocking.quantityStartedUnlocking = 1;  // not the first unlocking: the kind's minutes
        engine::World::BuildScope scope;
        auto* go = MakeObject("UnlockBoxModal");
        modal = go->AddComponent<lobby::UnlockBoxModal>();
        unlockButton = MakeCustomButton("Unlock", go);
        engine::World::RegisterTemplate(REWARD, [](engine::GameObject* parent) {
            return MakeIcoValue("Reward", parent)->gameObject();
        });
        modal->Configure({Make<engine::Image>("ChestIco", go), MakeCaption(go), MakeIcoValue("Price", go),
                          unlockButton, MakeObject("ContainsRewards", go)->transform(), REWARD});
    }
    // "Golden, 1h left, 18 Crystals, can hold: x30 Coins, ...": what the dialog shows.
    std::string Shown() const {
        std::string out = SpriteName(modal->ChestIco()) + ", " + modal->TimeLeft()->text() + " left, " +
                          IcoValueText(modal->Price()) + ", can hold:";
        for (auto* reward : modal->ContainsRewards()) out += " " + IcoValueText(reward) + ";";
        return out;
    }
    static constexpr const char* REWARD = "Test/ChestReward";
    static progress::SlotBoxUnlocking& Slot(int id) { return *P().slotsBoxUnlocking.FindById(id); }
    // A chest of the kind unlocking in the slot.
    static void Unlocking(int slotId, data::Chests kind) {
        Slot(slotId).InsertChest(P().chests.Create(kind).Id());
        Slot(slotId).StartUnlocking();
    }
    void Open(int slotId) {
        modal->Init(slotId);
        modal->Show();
    }

    lobby::UnlockBoxModal* modal = nullptr;
    framework::CustomButton* unlockButton = nullptr;
};

TEST_F(UnlockBoxModalTest, ThePriceIsPaidWhenEnoughIsThereAndOtherwiseTheShortfallIsToldAndNothingChanges) {
    const int price = 6;  // a Silver chest's, in crystals
    const struct {
        int crystals;
        int crystalsAfter;
        States state;
        bool shown;
        std::vector<std::string> shortfalls;
    } cases[] = {
        {price, 0, States::Unlocked, false, {}},
        {price + 10, 10, States::Unlocked, false, {}},
        {price - 1, price - 1, States::Unlocking, true, {"Crystals 1"}},
        {0, 0, States::Unlocking, true, {"Crystals 6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.crystals << " crystals");
        Unlocking(1, data::Chests::Silver);
        P().game.SetResource(GameResources::Crystals, c.crystals);
        std::vector<std::string> shortfalls;
        engine::ScopedSubscription told =
            modal->OnNoEnoughResources().Subscribe([&](GameResources r, int missing) {
                shortfalls.push_back(engine::Enum<GameResources>::Name(r) + " " + std::to_string(missing));
            });
        Open(1);
        unlockButton->Button()->Press();  // as the player taps it
        EXPECT_EQ(P().game.GetResource(GameResources::Crystals), c.crystalsAfter);
        EXPECT_EQ(Slot(1).unlockingState, c.state);
        EXPECT_EQ(modal->IsShowed(), c.shown);
        EXPECT_EQ(shortfalls, c.shortfalls);
        Slot(1).ExtractChest();
    }
}

TEST_F(UnlockBoxModalTest, TheDialogClosesOnTheUnlockOfTheSlotItWasLastOpenedForOnly) {
    Unlocking(1, data::Chests::Silver);
    Unlocking(2, data::Chests::Golden);
    Open(1);
    Open(2);
    Slot(1).Unlock();  // the background service finishing slot 1
    EXPECT_TRUE(modal->IsShowed());
    EXPECT_EQ(modal->SlotId(), 2);
    Slot(2).Unlock();
    EXPECT_FALSE(modal->IsShowed());
    EXPECT_EQ(Slot(2).OnUnlocked().Count(), 0u) << "the dialog stops listening once closed";

    P().game.SetResource(GameResources::Crystals, 100);
    modal->ClickUnlock();  // a hidden dialog has no button
    EXPECT_EQ(P().game.GetResource(GameResources::Crystals), 100);
}

TEST_F(UnlockBoxModalTest, ItShowsTheChestTheTimeLeftEveryFrameThePriceAndWhatTheChestCanHold) {
    Unlocking(0, data::Chests::Golden);
    Unlocking(1, data::Chests::Silver);
    Open(0);
    const std::string golden = "18 Crystals, can hold: 60 - 140 Coins; 2 - 6 Crystals; 11 - 24 Random;";
    EXPECT_EQ(Shown(), "Golden, 1h left, " + golden);
    RunSeconds(90);
    EXPECT_EQ(Shown(), "Golden, 58m 30s left, " + golden);
    Open(1);
    EXPECT_EQ(Shown(), "Silver, 13m 30s left, 6 Crystals, can hold: 20 - 50 Coins; 1 - 4 Crystals; 4 - 10 Random;")
        << "the list of the chest before is gone at once";

    const struct {
        int min, max;
        const char* text;
    } ranges[] = {{2, 2, "x2"}, {1, 3, "1 - 3"}, {0, 0, "x0"}};
    for (const auto& r : ranges)
        EXPECT_EQ(lobby::UnlockBoxModal::QuantityRangeText({r.min, r.max}), r.text);
}

}  // namespace
}  // namespace lobbytest
