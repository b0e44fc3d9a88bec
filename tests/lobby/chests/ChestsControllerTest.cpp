// Placing the chests won in battles: the flight on the game clock (its flag, its path and scale, its landing
// at 2 s with the default values), where the chest lands or that it is thrown away with every slot busy, one
// chest per check, and a flight cut short.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/enums/Chests.h"
#include "engine/core/World.h"
#include "framework/ui/Panel.h"
#include "lobby/chests/ChestsController.h"
#include "tests/lobby/chests/LobbyWidgetsFixture.h"
#include "tests/lobby/chests/SlotsBar.h"

namespace lobbytest {
namespace {

using data::Chests;
using lobby::ChestsController;

// Drives one controller over a slot bar, with the saved slots and chest records as the real state
// behind both. A test prepares the save, wires bar and controller through InitOver, calls Check to
// start a flight and then runs frames by hand. Outcomes are read from the save, from the widgets'
// looks and from the moving image. The flag for a running flight is static, so it outlives a
// controller and is shared by the tests.
constexpr engine::Vector3 START{0, -500, 0};

// The x values are -300, -100, 100 and 300. They differ from one another and from START's 0, so x
// alone tells which slot a flight heads for, and Along has no zero to divide by.
engine::Vector3 SlotPosition(int i) { return {-300.f + 200.f * static_cast<float>(i), 400, 0}; }

class ChestsControllerTest : public LobbyWidgetsFixture {
protected:
    void SetUp() override {
        LobbyWidgetsFixture::SetUp();
        engine::World::BuildScope scope;
        auto* go = MakeObject("ChestsController");
        controller = go->AddComponent<ChestsController>();
        panel = Make<framework::Panel>("Chest", go);
        image = Make<engine::Image>("Image", panel->gameObject());
        warning = Make<framework::Panel>("Warning", go);
        controller->SetPanelChest(panel);
        controller->SetImageChest(image);
        controller->SetMarkerWarning(warning);
    }
    void TearDown() override {
        // The flag is static, so one left set here would leak into the next test.
        EXPECT_FALSE(ChestsController::IsMovingChestToSlot()) << "a flight left the flag set";
        LobbyWidgetsFixture::TearDown();
    }
    // The lobby's order: the bar first, then the controller over it.
    void InitOver(SlotsBar& slots) {
        slots.bar->Init();
        for (int i = 0; i < SlotsBar::SLOTS; ++i) slots.Slot(i)->transform()->SetPosition(SlotPosition(i));
        // The start is set once per Init. The case with two checks measures its second flight from
        // START as well, so it relies on a flight starting there again after an earlier one has
        // moved the image.
        image->transform()->SetPosition(START);
        controller->Init(slots.bar);
    }
    static progress::SlotBoxUnlocking& Slot(int id) { return *P().slotsBoxUnlocking.FindById(id); }
    static int NewChest(Chests kind = Chests::Silver) { return P().chests.Create(kind).Id(); }
    // The chest id held by slots 0 to 3 in order, with -1 for an empty slot. Id 0 is a real chest,
    // the first one of a fresh save.
    static std::vector<int> Contents() {
        std::vector<int> out;
        for (int id = 0; id < SlotsBar::SLOTS; ++id) out.push_back(Slot(id).containtsChestId);
        return out;
    }
    static std::vector<int> ChestIds() {
        std::vector<int> out;
        for (const auto& chest : P().chests.Items()) out.push_back(chest.Id());
        return out;
    }
    // How far the image is along its way from the start to the target, by its x.
    float Along(engine::Vector3 target) const {
        // For slot 1, whose x is -100, an image at x -40 gives 0.4.
        return (image->transform()->position().x - START.x) / (target.x - START.x);
    }

    ChestsController* controller = nullptr;
    framework::Panel* panel = nullptr;
    engine::Image* image = nullptr;
    framework::Panel* warning = nullptr;
};

TEST_F(ChestsControllerTest, TheChestFliesOnTheGameClockAndLandsInTheFirstFreeSlotAtTwoSeconds) {
    SlotsBar slots;
    // Slot 0 is taken, which makes slot 1 the first free one and the target below.
    Slot(0).InsertChest(NewChest());
    const int chest = NewChest(Chests::Golden);
    InitOver(slots);
    EXPECT_FALSE(panel->IsShowed());
    const engine::Vector3 target = SlotPosition(1);

    controller->Check();
    EXPECT_TRUE(ChestsController::IsMovingChestToSlot());
    EXPECT_TRUE(panel->IsShowed());
    EXPECT_FALSE(warning->IsShowed());
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "Sprites/Icons/Chests/Golden");

    // Frames of 0.02 s: after 0.5 s the image sets off from the start at full size, then it moves and
    // shrinks evenly over 1.5 s towards the slot's widget; it never reaches it, since it is hidden on
    // landing.
    const struct {
        int frames;  // since the check
        float along;
        // Worked for frame 55: 1.1 s less the 0.5 s wait is 0.6 s, and 0.6 / 1.5 = 0.4 of the way.
        // The scale drops by half over the whole flight, so it is 1 - 0.5 * 0.4 = 0.8. Frame 99
        // gives 1.48 / 1.5 = 74/75, the last moment before landing.
        float scale;
    } moments[] = {{25, 0, 1}, {55, 0.4f, 0.8f}, {85, 0.8f, 0.6f}, {99, 74.f / 75.f, 1 - 0.5f * 74 / 75}};
    int ran = 0;
    for (const auto& m : moments) {
        SCOPED_TRACE(testing::Message() << m.frames * 0.02 << " s");
        // The moments count from the check, so only the difference is run: 25, 30, 30 and 14
        // frames.
        RunFrames(m.frames - ran);
        ran = m.frames;
        EXPECT_TRUE(ChestsController::IsMovingChestToSlot());
        EXPECT_TRUE(panel->IsShowed());
        EXPECT_NEAR(Along(target), m.along, 1e-4);
        EXPECT_NEAR(image->transform()->position().y, START.y + m.along * (target.y - START.y), 0.05);
        EXPECT_NEAR(image->transform()->localScale().x, m.scale, 1e-4);
        // The save changes on landing only. Until then the target slot still counts as empty.
        EXPECT_EQ(Contents(), (std::vector<int>{0, -1, -1, -1}));
    }
    RunFrames(1);  // 2.0 s
    EXPECT_FALSE(ChestsController::IsMovingChestToSlot());
    EXPECT_FALSE(panel->IsShowed());
    EXPECT_EQ(Contents(), (std::vector<int>{0, chest, -1, -1}));
    EXPECT_EQ(slots.LookOf(1), "WaitToUnlocking") << "no slot unlocks, so the landed chest can be started";
}

TEST_F(ChestsControllerTest, OneChestIsPlacedPerCheckAndWithEverySlotBusyItFliesToSlotZeroAndIsThrownAway) {
    const struct {
        const char* name;
        std::vector<bool> busy;                // per slot, before the check
        bool unlocking;                        // slot 0's chest unlocks
        int chests;                            // unplaced
        std::vector<int> target;               // the slot flown to, per check
        std::vector<std::string> landedLooks;  // the look of the slot flown to after each landing
        bool warning;
    } cases[] = {
        {"two chests, two free slots",
         {true, false, true, false},
         false,
         2,
         {1, 3},
         {"WaitToUnlocking", "WaitToUnlocking"},
         false},
        {"a chest while another unlocks", {true, false, false, false}, true, 1, {1}, {"Locked"}, false},
        {"every slot busy", {true, true, true, true}, false, 1, {0}, {"WaitToUnlocking"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The save is shared by the cases, so the records and the slots' references to them are
        // both cleared before the new setup.
        P().chests.Items().clear();
        for (int id = 0; id < SlotsBar::SLOTS; ++id) Slot(id).ExtractChest();
        for (int id = 0; id < SlotsBar::SLOTS; ++id)
            if (c.busy[id]) Slot(id).InsertChest(NewChest());
        // Done before the bar is built, so the bar finds the unlocking chest in the save and the
        // chest landing beside it must come up "Locked".
        if (c.unlocking) Slot(0).StartUnlocking();
        std::vector<int> unplaced;
        for (int i = 0; i < c.chests; ++i) unplaced.push_back(NewChest(Chests::Ruby));
        // Taken after the loose chests are created but before a check, so it holds just the slots
        // filled above.
        const std::vector<int> before = Contents();
        SlotsBar slots;
        InitOver(slots);

        std::vector<int> expected = before;
        for (std::size_t check = 0; check < c.target.size(); ++check) {
            controller->Check();
            EXPECT_EQ(warning->IsShowed(), c.warning);
            RunSeconds(1);
            // After 1 s the image has moved for 0.5 s of its 1.5 s, which is a third of the way.
            EXPECT_NEAR(Along(SlotPosition(c.target[check])), 1.f / 3, 0.01)
                << "the flight heads for its slot";
            RunSeconds(1);
            EXPECT_FALSE(ChestsController::IsMovingChestToSlot());
            // Chests are expected in the order they were created: the first check places
            // unplaced[0], the second unplaced[1]. In the warning case the contents must stay as
            // they were.
            if (!c.warning) expected[static_cast<std::size_t>(c.target[check])] = unplaced[check];
            EXPECT_EQ(Contents(), expected);
            EXPECT_EQ(slots.LookOf(c.target[check]), c.landedLooks[check]);
        }
        if (c.warning) {
            // Contents has one entry per slot and all four are busy in this case, so four records
            // must remain out of the five created.
            EXPECT_EQ(ChestIds().size(), before.size()) << "the unplaced chest is gone, the slots' ones stay";
        }
        controller->Check();  // nothing left to place
        EXPECT_FALSE(ChestsController::IsMovingChestToSlot());
        EXPECT_EQ(warning->IsShowed(), c.warning) << "the warning keeps its state with nothing to place";
        // The bar is replaced for the next case while the controller stays, so InitOver runs on
        // the same controller again. The frame lets the destruction finish first.
        engine::Destroy(slots.bar->gameObject());
        RunFrames(1);
    }
}

TEST_F(ChestsControllerTest, AFlightCutShortLetsTheTabsWorkAgainAndLeavesItsChestForTheNextLobby) {
    // Switching off comes first because the controller is needed again afterwards. Destroying it
    // has to be the last round.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "the controller destroyed" : "the controller's object switched off");
        SlotsBar slots;
        const int chest = NewChest();
        InitOver(slots);
        controller->Check();
        RunSeconds(1);
        ASSERT_TRUE(ChestsController::IsMovingChestToSlot());
        if (destroyed)
            engine::Destroy(controller->gameObject());
        else
            controller->gameObject()->SetActive(false);
        RunFrames(1);
        EXPECT_FALSE(ChestsController::IsMovingChestToSlot());
        // With the second already flown this goes past the 2 s landing time, so a flight that was
        // still running would have filled slot 0.
        RunSeconds(2);
        EXPECT_EQ(Contents(), (std::vector<int>{-1, -1, -1, -1}));
        EXPECT_EQ(ChestsController::GetUnPlacedChests().size(), 1u);
        EXPECT_EQ(ChestsController::GetUnPlacedChests().front()->Id(), chest);
        // The controller pointer is dangling from here on, and the lines below would use it.
        if (destroyed) break;
        controller->gameObject()->SetActive(true);
        // Without this the chest would still be unplaced in the next round, and the count of one
        // there would fail.
        P().chests.RemoveById(chest);
        engine::Destroy(slots.bar->gameObject());
        RunFrames(1);
    }
}

TEST_F(ChestsControllerTest, TheSlotQueriesFollowTheSavedSlotsAndChests) {
    EXPECT_TRUE(ChestsController::IsExistFreeSlots());
    EXPECT_EQ(ChestsController::GetFreeSlots().size(), 4u);
    const int inSlot = NewChest();
    Slot(2).InsertChest(inSlot);
    const int loose = NewChest();
    EXPECT_EQ(ChestsController::GetFreeSlots().size(), 3u);
    // With slot 2 filled the free slots are 0, 1 and 3, so index 2 of the list is slot 3:
    // positions in the list are not slot ids.
    EXPECT_EQ(ChestsController::GetFreeSlots()[2]->Id(), 3);
    ASSERT_EQ(ChestsController::GetUnPlacedChests().size(), 1u);
    // A chest counts as unplaced when its record exists but no slot holds its id, so the one put
    // in slot 2 is left out.
    EXPECT_EQ(ChestsController::GetUnPlacedChests().front()->Id(), loose);
    for (int id : {0, 1, 3}) Slot(id).InsertChest(NewChest());
    EXPECT_FALSE(ChestsController::IsExistFreeSlots());
}

}  // namespace
}  // namespace lobbytest
