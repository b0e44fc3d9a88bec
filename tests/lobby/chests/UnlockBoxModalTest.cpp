// The dialog that pays for a chest's unlocking: the price paid to the last crystal or the shortfall told, the
// dialog closed by its own slot's unlock only, and its caption.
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
        caption = MakeCaption(go);
        modal->SetCaption(caption);
        unlockButton = MakeCustomButton("Unlock", go);
        modal->SetButtonUnlock(unlockButton);
    }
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
    engine::Text* caption = nullptr;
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

TEST_F(UnlockBoxModalTest, TheCaptionTellsTheChestTheTimeLeftEveryFrameAndThePrice) {
    Unlocking(0, data::Chests::Golden);
    Open(0);
    EXPECT_EQ(caption->text(), "Golden chest: 1h left; unlock now for 18 Crystals");
    RunSeconds(90);
    EXPECT_EQ(caption->text(), "Golden chest: 58m 30s left; unlock now for 18 Crystals");
}

}  // namespace
}  // namespace lobbytest
