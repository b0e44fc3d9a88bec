/*
 * Drives the static Input class with queued touch, mouse and key events and checks what each frame
 * then reports. Queued events take effect only at Input::Update, which stands for one frame, so
 * the tests alternate between queueing, updating and reading. The state is shared by the whole
 * process, which is why every test starts with a guard object that resets it.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

namespace {
// Resets on both ends of a test, so neither leftovers from before nor an assertion that returns
// early can leak input into another test.
struct InputReset {
    InputReset() { Input::Reset(); }
    ~InputReset() { Input::Reset(); }
};

std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> out;
    for (auto& t : Input::touches()) out.push_back(t.phase);
    return out;
}
}  // namespace

TEST(InputTouches, PhasesMoveOnFrameByFrameAndEndedTouchesStayOneFrame) {
    InputReset reset;
    Input::QueueTouch(0, TouchPhase::Began, {10, 20});
    Input::Update();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Began});
    Input::Update();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Stationary});
    Input::QueueTouch(0, TouchPhase::Moved, {15, 20});
    Input::QueueTouch(0, TouchPhase::Moved, {18, 25});
    Input::Update();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Moved});
    // Two moves in one frame merge into one: the delta runs from the last frame's position (10,
    // 20) to the final (18, 25), giving (8, 5), not just the last hop of (3, 5).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{8, 5}));
    Input::QueueTouch(0, TouchPhase::Ended, {18, 25});
    Input::Update();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Ended});
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{18, 25}));
    // The ended touch was readable for the one frame above; this update removes it, and index 0 is
    // then out of range.
    Input::Update();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST(InputTouches, APressAndAReleaseInOneFrameAreSeenOnTwoFrames) {
    InputReset reset;
    Input::QueueMouseButton(0, true, {5, 5});
    // The release cannot share a frame with its press, or the press would never be seen. It waits
    // for the next update, and the Space event queued after it waits too.
    Input::QueueMouseButton(0, false, {5, 5});
    Input::QueueKey(KeyCode::Space, true);
    Input::Update();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Began});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "later events wait behind the deferred one, in order";
    Input::Update();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Ended});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Input::Update();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

TEST(InputTouches, CtrlShiftMouseDragStandsInForTwoFingers) {
    InputReset reset;
    Input::QueueKey(KeyCode::LeftControl, true);
    Input::QueueKey(KeyCode::LeftShift, true);
    Input::Update();
    Input::QueueMouseButton(0, true, {300, 900});
    Input::Update();
    ASSERT_EQ(Input::touchCount(), 2);
    // The second finger is the mouse position shifted along x by a fixed offset, so both fingers
    // move by the same delta: 700 - 900 = -200 in y.
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{300 + Input::TWO_FINGER_OFFSET, 900}));
    Input::QueueMouseMove({300, 700});
    Input::Update();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Input::GetTouch(i).phase, TouchPhase::Moved);
        EXPECT_EQ(Input::GetTouch(i).deltaPosition, (Vector2{0, -200}));
    }
    Input::QueueMouseButton(0, false, {300, 700});
    Input::Update();
    EXPECT_EQ(Phases(), (std::vector{TouchPhase::Ended, TouchPhase::Ended}));
    // Without the chord the mouse is one finger.
    Input::QueueKey(KeyCode::LeftShift, false);
    Input::Update();
    Input::QueueMouseButton(0, true, {1, 1});
    Input::Update();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST(InputTouches, MultiTouchOffKeepsOnlyTheFirstFinger) {
    InputReset reset;
    Input::SetMultiTouchEnabled(false);
    Input::QueueTouch(0, TouchPhase::Began, {1, 1});
    // With multi-touch off, a second finger that begins while the first is down is dropped.
    Input::QueueTouch(1, TouchPhase::Began, {2, 2});
    Input::Update();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::multiTouchEnabled());
}
