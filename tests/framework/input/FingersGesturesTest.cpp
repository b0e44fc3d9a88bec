/*
 * Checks the recognizer that watches touches frame by frame and raises an event when two fingers
 * move down together. Its running state is static, so the fixture starts it in the constructor and
 * stops it in the destructor. Tests queue input first and then run a frame, and the subscriber
 * records the frame number of each recognition, so the size of that list is the number of events
 * raised.
 */
#include <gtest/gtest.h>

#include "framework/input/FingersGestures.h"
#include "tests/engine/ui/UiFixture.h"

using framework::AbstractFingersGuesture;
using framework::FingersGestures;
using namespace engine;

namespace {
class FingersGesturesTest : public uitest::UiFixture {
protected:
    FingersGesturesTest() {
        recognised = FingersGestures::OnRecognized().Subscribe([this](AbstractFingersGuesture::Types t) {
            EXPECT_EQ(t, AbstractFingersGuesture::Types::TwoFingersDown);
            frames.push_back(Time::frameCount());
        });
        FingersGestures::Run();
    }
    // A second Run throws, so a recognizer left running would make the constructor of the next
    // test fail. Stop also comes before the members used by the subscription are destroyed.
    ~FingersGesturesTest() override { FingersGestures::Stop(); }

    // Queues both touches before running one frame, so the recognizer sees the two fingers move
    // together.
    void Fingers(TouchPhase phase, Vector2 first, Vector2 second) {
        Input::QueueTouch(0, phase, first);
        Input::QueueTouch(1, phase, second);
        world.RunFrame();
    }
    ScopedSubscription recognised;
    std::vector<std::int64_t> frames;
};
}  // namespace

TEST_F(FingersGesturesTest, TwoFingersSwipedDown) {
    Fingers(TouchPhase::Began, {300, 1000}, {500, 1000});
    // Screen y grows upward, so 1000 to 899 is a move of 101 px down, just past the limit of 100.
    Fingers(TouchPhase::Moved, {300, 899}, {500, 899});
    ASSERT_EQ(frames.size(), 1u);
    // This step is only 9 px, yet it counts, because the fingers are now 110 px below where they
    // began.
    Fingers(TouchPhase::Moved, {300, 890}, {500, 890});
    EXPECT_EQ(frames.size(), 2u) << "nothing is latched: every further move down raises it again";
    world.RunFrame();
    EXPECT_EQ(frames.size(), 2u) << "fingers that stand still are not a swipe";
}

TEST_F(FingersGesturesTest, NotASwipe) {
    struct Case {
        const char* name;
        Vector2 first, second;
    };
    // Each case breaks one condition: one finger moves 120 px while the other stays, both move
    // exactly 100 px, or both move 120 px the wrong way.
    const Case cases[] = {
        {"one finger still", {300, 880}, {500, 1000}},
        {"exactly 100 px", {300, 900}, {500, 900}},
        {"up instead of down", {300, 1120}, {500, 1120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fingers(TouchPhase::Began, {300, 1000}, {500, 1000});
        Input::QueueTouch(0, TouchPhase::Moved, c.first);
        Input::QueueTouch(1, TouchPhase::Moved, c.second);
        world.RunFrame();
        // Lifts both fingers and runs another frame, so the next case starts from a fresh touch
        // and a fresh starting point.
        Fingers(TouchPhase::Ended, c.first, c.second);
        world.RunFrame();
        EXPECT_TRUE(frames.empty());
    }
}

TEST_F(FingersGesturesTest, DesktopStandInCtrlShiftAndTheMouse) {
    // The keys go down a frame before the mouse button, so the second finger is there as soon as
    // the press is seen.
    Input::QueueKey(KeyCode::LeftControl, true);
    Input::QueueKey(KeyCode::LeftShift, true);
    world.RunFrame();
    Input::QueueMouseButton(0, true, {400, 1200});
    world.RunFrame();
    ASSERT_EQ(Input::touchCount(), 2) << "Ctrl+Shift makes a second finger";
    Input::QueueMouseMove({400, 1050});
    world.RunFrame();
    EXPECT_EQ(frames.size(), 1u);
    // Releases everything and lets two frames pass, then repeats the same 150 px move without the
    // keys. The earlier recognition is cleared so that it cannot count for the second half.
    Input::QueueMouseButton(0, false, {400, 1050});
    Input::QueueKey(KeyCode::LeftControl, false);
    Input::QueueKey(KeyCode::LeftShift, false);
    world.RunFrames(2);
    frames.clear();
    Input::QueueMouseButton(0, true, {400, 1200});
    world.RunFrame();
    Input::QueueMouseMove({400, 1050});
    world.RunFrame();
    EXPECT_TRUE(frames.empty()) << "the mouse alone is one finger";
}

TEST_F(FingersGesturesTest, RunStopRun) {
    try {
        // The fixture has already called Run, so this is the second call.
        FingersGestures::Run();
        ADD_FAILURE() << "a second Run must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "FingersGestures IsRunning == true");
    }
    FingersGestures::Stop();
    EXPECT_FALSE(FingersGestures::IsRunning());
    Fingers(TouchPhase::Began, {300, 1000}, {500, 1000});
    Fingers(TouchPhase::Moved, {300, 800}, {500, 800});
    EXPECT_TRUE(frames.empty()) << "stopped";
    FingersGestures::Stop();  // stopping twice only clears the flag
    // Ends the touches used while stopped, so the swipe after the restart begins from its own
    // starting point.
    Fingers(TouchPhase::Ended, {300, 800}, {500, 800});
    world.RunFrame();
    FingersGestures::Run();
    EXPECT_TRUE(FingersGestures::IsRunning());
    Fingers(TouchPhase::Began, {300, 1000}, {500, 1000});
    Fingers(TouchPhase::Moved, {300, 700}, {500, 700});
    EXPECT_EQ(frames.size(), 1u);
    world.RunFrames(2);
    // Had the loop from before Stop survived, two tasks would be waiting here and each swipe could
    // be raised twice.
    EXPECT_EQ(world.tasks().WaitingCount(), 1u) << "one loop, not two";
}
