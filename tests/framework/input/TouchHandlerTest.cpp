/*
 * Checks two touch components on the fixture's simulated screen. TouchHandler turns the first
 * finger, or the mouse, into touch, drag, tap and untouch events, and ElementTouchHandler reports
 * presses on one element and whether the finger is within it. Subscriptions write words to a
 * transcript, so tests compare the order of events as well as their presence. Input takes effect
 * when a frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/ElementTouchHandler.h"
#include "framework/input/TouchHandler.h"
#include "tests/engine/ui/UiFixture.h"

using framework::ElementTouchHandler;
using framework::TouchHandler;
using namespace engine;

namespace {
// A touch handler in the scene that writes what it raises as a transcript.
class TouchHandlerTest : public uitest::UiFixture {
protected:
    TouchHandlerTest() {
        handler = GameObject::Create("Touch")->AddComponent<TouchHandler>();
        // The subscription is handed to the handler to own, so the test needs no handle of its own
        // for it.
        handler->Own(handler->OnTouch().Subscribe([this] { heard.push_back("touch"); }));
        handler->Own(handler->OnUnTouch().Subscribe([this] { heard.push_back("untouch"); }));
        handler->Own(handler->OnTapSceen().Subscribe([this] { heard.push_back("tap"); }));
        // A drag goes to both lists: the word keeps its place among the other events, the vector
        // keeps the step for checks on size and sign.
        handler->Own(handler->OnDraging().Subscribe([this](Vector2 d) {
            heard.push_back("drag");
            drags.push_back(d);
        }));
        world.RunFrame();  // the handler starts
    }
    // Queues a canceled phase for finger 0 and runs the frame that delivers it.
    void Cancel(Vector2 p) {
        Input::QueueTouch(0, TouchPhase::Canceled, p);
        world.RunFrame();
    }
    TouchHandler* handler;
    std::vector<std::string> heard;
    std::vector<Vector2> drags;
};
using Transcript = std::vector<std::string>;
}  // namespace

TEST_F(TouchHandlerTest, ATouchWithoutMovingIsATap) {
    Press({100, 100});
    EXPECT_EQ(TouchHandler::CurrentCursorPos(), (Vector2{100, 100}));
    Release({100, 100});
    // The tap is raised before the untouch, so a listener to the tap still hears it ahead of the
    // end of the touch.
    EXPECT_EQ(heard, (Transcript{"touch", "tap", "untouch"}));
    // The position falls back to zero on the frame after the release, not necessarily during it.
    world.RunFrame();
    EXPECT_EQ(TouchHandler::CurrentCursorPos(), (Vector2{0, 0})) << "no finger on the screen";
}

TEST_F(TouchHandlerTest, TapThreshold) {
    struct Case {
        const char* name;
        Vector2 to;
        Transcript expected;
    };
    // Each move is tiny on purpose: 0.2 px along one axis starts a drag, 0.1 px does not, and the
    // touch then still ends as a tap. A drag and a tap exclude each other.
    const Case cases[] = {
        {"0.2 px to the right drags", {100.2f, 100}, {"touch", "drag", "untouch"}},
        {"0.2 px down drags", {100, 99.8f}, {"touch", "drag", "untouch"}},
        {"exactly the threshold does not drag", {100.1f, 100}, {"touch", "tap", "untouch"}},
        {"exactly the threshold upward does not drag", {100, 100.1f}, {"touch", "tap", "untouch"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler and its lists are shared by all cases, so the records are emptied before
        // each press.
        heard.clear();
        drags.clear();
        Press({100, 100});
        MoveTo(c.to);
        Release(c.to);
        world.RunFrame();
        EXPECT_EQ(heard, c.expected);
    }
}

TEST_F(TouchHandlerTest, DragStepsArePreviousMinusCurrentAsAFractionOfTheScreen) {
    Press({100, 100});
    MoveTo({100.2f, 100});
    // This step is 0.05 px, below the limit that starts a drag. The limit applies to the start
    // alone; once dragging, smaller steps are passed on too.
    MoveTo({100.25f, 100});  // a small move after the drag began is still reported
    MoveTo({100.25f, 196});
    Release({100.25f, 196});
    ASSERT_EQ(drags.size(), 3u);
    // A move to the right gives a negative x: (100 - 100.2) / 1080. A tolerance is used because
    // 100.2 has no exact float form.
    EXPECT_NEAR(drags[0].x, -0.2f / 1080, 1e-7f);
    EXPECT_FLOAT_EQ(drags[0].y, 0);
    EXPECT_NEAR(drags[1].x, -0.05f / 1080, 1e-7f);
    // 100 - 196 is -96, and divided by the height of 1920 that is -0.05. Each axis is scaled by
    // its own screen side.
    EXPECT_NEAR(drags[2].y, -96.f / 1920, 1e-6f);
    EXPECT_EQ(heard.back(), "untouch");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "tap"), 0);
}

TEST_F(TouchHandlerTest, ACancelledTouchEndsTheDragWithoutATap) {
    Press({100, 100});
    MoveTo({140, 100});
    // A cancel must still raise untouch, or listeners would wait for an end that does not come.
    Cancel({140, 100});
    EXPECT_EQ(heard, (Transcript{"touch", "drag", "untouch"}));
    EXPECT_FALSE(handler->IsDrag()) << "a cancelled drag must not stay stuck";
    heard.clear();
    // The second touch does not move, which would make it a tap if it were released instead of
    // cancelled.
    Press({300, 300});
    Cancel({300, 300});
    EXPECT_EQ(heard, (Transcript{"touch", "untouch"})) << "a cancelled touch is never a tap";
}

TEST_F(TouchHandlerTest, TheMouseIsTheFirstFinger) {
    Input::QueueMouseButton(0, true, {50, 60});
    world.RunFrame();
    EXPECT_EQ(TouchHandler::CurrentCursorPos(), (Vector2{50, 60}));
    Input::QueueMouseMove({80, 60});
    world.RunFrame();
    Input::QueueMouseButton(0, false, {80, 60});
    world.RunFrame();
    // The 30 px mouse move gives the same transcript as a finger would.
    EXPECT_EQ(heard, (Transcript{"touch", "drag", "untouch"}));
}

TEST_F(TouchHandlerTest, SimulatedDragAndReset) {
    // The events are raised inside the call, with no frame run and no finger queued. The step is
    // zero, so listeners hear a drag without being moved by it.
    handler->SimulateDrag();
    EXPECT_EQ(heard, (Transcript{"touch", "drag"}));
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0], (Vector2{0, 0}));
    EXPECT_TRUE(handler->IsPressed());
    EXPECT_TRUE(handler->IsDrag());
    // Puts both flags back; no release will arrive to do so, since the touch was not a real one.
    handler->SetDefault();
    EXPECT_FALSE(handler->IsPressed());
    EXPECT_FALSE(handler->IsDrag());
}

namespace {
// Places a 200 x 100 image on a canvas and listens to its pointer events.
class ElementTouchHandlerTest : public uitest::UiFixture {
protected:
    ElementTouchHandlerTest() {
        auto* canvas = MakeCanvas("Canvas");
        auto* image = MakeImage("Card", canvas, {0, 0}, {200, 100});
        element = image->gameObject()->AddComponent<ElementTouchHandler>();
        element->Own(element->OnPointerDownEvent().Subscribe([this] { heard.push_back("down"); }));
        element->Own(element->OnPointerUpEvent().Subscribe([this] { heard.push_back("up"); }));
        // A frame runs before the center is measured, so that the new objects have started by
        // then.
        world.RunFrame();
        center = CenterOf(image->gameObject());
    }
    ElementTouchHandler* element;
    Vector2 center;
    std::vector<std::string> heard;
};
}  // namespace

TEST_F(ElementTouchHandlerTest, PointerDownUpAndOver) {
    Press(center);
    EXPECT_TRUE(element->IsTouchOver());
    EXPECT_TRUE(element->IsTouchInBounds());
    MoveTo(center + Vector2{300, 0});
    EXPECT_FALSE(element->IsTouchOver());
    EXPECT_FALSE(element->IsTouchInBounds());
    // The release is 300 px away, outside the element, yet it is the pressed element that hears
    // the up.
    Release(center + Vector2{300, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ElementTouchHandlerTest, AnEdgeIsOutside) {
    // The element is 200 x 100 canvas units at the centre of a 1080 x 1920 screen scaled 1:1.
    struct Case {
        Vector2 offset;
        bool inside;
    };
    // Half the size is 100 by 50, and a point exactly on that line counts as outside: (99, 49) is
    // in, (100, 0) and (0, 50) are out. The negative offsets check the opposite sides.
    const Case cases[] = {{{99, 49}, true}, {{100, 0}, false}, {{0, 50}, false}, {{-100, 0}, false}, {{0, -49}, true}};
    for (const auto& c : cases) {
        Press(center + c.offset);
        EXPECT_EQ(element->IsTouchInBounds(), c.inside) << c.offset.x << ", " << c.offset.y;
        // Ends the touch and runs one more frame, so each case is judged by its own press.
        Release(center + c.offset);
        world.RunFrame();
    }
}
