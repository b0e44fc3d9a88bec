// Widgets: bars, aspect ratios, radial layout, scroll-to-item, drag elements, spinners and followers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ScrollRect.h"
#include "framework/input/TouchHandler.h"
#include "framework/ui/AmountBarUI.h"
#include "framework/ui/ChangeCanvasMatchValueByAspectRatio.h"
#include "framework/ui/ChangeScaleByAspectRatio.h"
#include "framework/ui/ClockWithTime.h"
#include "framework/ui/DragElementUI.h"
#include "framework/ui/FollowUIWorldTransform.h"
#include "framework/ui/Panel.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/RadialGridUI.h"
#include "framework/ui/RotatorUI.h"
#include "framework/ui/ScreenAspectRatio.h"
#include "framework/ui/ScrollSystem.h"
#include "framework/ui/SmoothBarUI.h"
#include "framework/ui/TextPoolsVisualizer.h"
#include "framework/ui/ValueBarUI.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace uikit {
using namespace framework;
using Rations = ScreenAspectRatio::Rations;

// A full, Filled image driven by a smooth bar. Tests count frames against its 0.3 s delay and its
// 0.1 step, so changing either number in the constructor changes the expected values below.
class BarsTest : public UiKitFixture {
protected:
    BarsTest() {
        auto* canvas = MakeCanvas();
        smoothImage = MakeRect("Smooth", canvas)->AddComponent<Image>();
        smoothImage->SetType(Image::Type::Filled);
        smoothImage->SetFillAmount(1);
        smooth = smoothImage->gameObject()->AddComponent<SmoothBarUI>();
        smooth->Configure(smoothImage, 0.3f, 1.f);  // waits 0.3 s, then 0.1 fill per 0.1 s frame
    }
    Image* smoothImage;
    SmoothBarUI* smooth;
};

TEST_F(BarsTest, SmoothBarWaitsItsDelayThenEasesAndLandsExactlyOnTheTarget) {
    world.RunFrame();
    smooth->SmoothSetFillAmount(0.75f);
    std::vector<float> fills;
    for (int i = 0; i < 6; ++i) {
        // The fill is read after the frame has run, so fills[0] is the state 0.1 s after the new
        // target was set.
        world.RunFrame();
        fills.push_back(smoothImage->fillAmount());
    }
    // 0.1, 0.2, 0.3 s: waiting; then 0.9, 0.8, and 0.75 exactly (closer than one step).
    const float expected[] = {1, 1, 1, 0.9f, 0.8f, 0.75f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(fills[i], expected[i], 1e-5) << "frame " << i;
    // Compared exactly, where the frames above allow 1e-5. From 0.8 a full step would overshoot to
    // 0.7, so the last move has to put the target itself into the fill.
    EXPECT_EQ(smooth->FillAmount(), 0.75f);
    EXPECT_FALSE(smooth->IsAnimating());
}

TEST_F(BarsTest, EachNewValueRestartsTheDelay) {
    world.RunFrame();
    // The five calls span 0.5 s, longer than the 0.3 s delay, but each is followed by just one
    // frame before the wait begins again. The fill therefore stays at 1.
    for (int i = 0; i < 5; ++i) {
        smooth->SmoothSetFillAmount(0.5f);
        world.RunFrame();
    }
    EXPECT_EQ(smoothImage->fillAmount(), 1);
    // The last call has already waited 0.1 s. Two of these frames complete the 0.3 s and the third
    // takes one step, from 1 to 0.9.
    world.RunFrames(3);
    EXPECT_NEAR(smoothImage->fillAmount(), 0.9f, 1e-5);
}

TEST_F(BarsTest, TargetOutsideTheRangeIsLoggedAndClampedSoTheBarSettles) {
    struct Case {
        float value;
        const char* message;
        float settled;
    };
    for (const Case& c : {Case{1.2f, "1.2 percent > 1", 1.f}, Case{-0.5f, "-0.5 percent < 0", 0.f}}) {
        // Made anew for each case, so a message from the first case cannot satisfy the second.
        LogCapture log;
        // Sets the fill directly, so both cases start from 0.5 and not from where the previous one
        // ended.
        smooth->SetFillAmount(0.5f);
        smooth->SmoothSetFillAmount(c.value);
        EXPECT_TRUE(log.ContainsError(c.message)) << c.message;
        // Three frames of delay and five steps of 0.1 cover the way from 0.5 to either end. The
        // other four frames are slack.
        world.RunFrames(12);
        EXPECT_FLOAT_EQ(smoothImage->fillAmount(), c.settled);
        EXPECT_FALSE(smooth->IsAnimating()) << c.value;
    }
}

TEST_F(BarsTest, ValueBarJumpsWhileItsSmoothPartTrails) {
    auto* fill = MakeRect("Fill", smoothImage->gameObject()->parent())->AddComponent<Image>();
    auto* text = MakeRect("Value", fill->gameObject())->AddComponent<Text>();
    auto* bar = fill->gameObject()->AddComponent<ValueBarUI>();
    bar->Configure(fill, text, smooth);
    world.RunFrame();
    bar->SetFillAmount(0.4f);
    bar->SetTextValue("4/10");
    // No frame has run since the call: the main fill is already at 0.4 while the trailing image
    // still stands at 1.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(smoothImage->fillAmount(), 1);
    // Three frames of waiting and six steps from 1 down to 0.4 take nine frames, so twelve are
    // enough.
    world.RunFrames(12);
    EXPECT_FLOAT_EQ(smoothImage->fillAmount(), 0.4f);
    EXPECT_EQ(text->text(), "4/10");

    // This bar is not configured and has no image, text or smooth part. The range check still has
    // to log its error, and the call must not fail on the missing parts.
    auto* without = GameObject::Create("NoFill")->AddComponent<ValueBarUI>();
    LogCapture log;
    without->SetFillAmount(1.5f);
    EXPECT_TRUE(log.ContainsError("1.5 percent > 1"));
}

TEST_F(BarsTest, AmountBarColoursByStateAndProgressBarFills) {
    auto* img = MakeRect("Amount", smoothImage->gameObject()->parent())->AddComponent<Image>();
    auto* amount = img->gameObject()->AddComponent<AmountBarUI>();
    amount->Configure(smooth, img);
    amount->ChangeState(AmountBarUI::State::Red);
    EXPECT_EQ(img->color(), Color(1, 0, 0, 1));
    amount->ChangeState(AmountBarUI::State::Green);
    EXPECT_EQ(img->color(), Color(0, 1, 0, 1));
    // The amount is handed on to the smooth bar, which reports that it is animating at once,
    // before a frame has run.
    amount->SetFillAmount(0.2f);
    EXPECT_TRUE(smooth->IsAnimating());

    auto* progress = img->gameObject()->AddComponent<ProgressBar>();
    progress->SetFillImage(img);
    progress->SetNormalizedProgress(0.35f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.35f);
}

TEST(ScreenAspectRatioTest, ScreensMatchTheFirstRatioInTableOrder) {
    struct Case {
        int width, height;
        Rations expected;
    };
    const Case cases[] = {
        {1080, 2340, Rations::r19_5x9},      {2340, 1080, Rations::r19_5x9}, {1080, 2280, Rations::r19x9},
        {1200, 2280, Rations::r19x10},       {1080, 2220, Rations::r18_5x9}, {1080, 2160, Rations::r18x9},
        {1200, 1920, Rations::r16x10},       {1080, 1920, Rations::r16x9},   {1024, 1280, Rations::r5x4},
        {768, 1280, Rations::r5x3},          {1536, 2048, Rations::r4x3},    {1280, 1920, Rations::r3x2},
        {1000, 1000, Rations::Unrecognized},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenAspectRatio::GetFor(c.width, c.height), c.expected) << c.width << "x" << c.height;
    EXPECT_EQ(ScreenAspectRatio::Ratios().at(Rations::r19_5x9), (std::pair<float, float>{19.5f, 9.f}));
    EXPECT_EQ(ScreenAspectRatio::Ratios().at(Rations::r18_5x9), (std::pair<float, float>{18.5f, 9.f}));
    // Unrecognized is an answer without a ratio of its own, so looking it up in the table with
    // at() would throw.
    EXPECT_EQ(ScreenAspectRatio::Ratios().count(Rations::Unrecognized), 0u);
}

TEST_F(BarsTest, AdaptersTakeTheValueOfTheCurrentRatioWhenCreated) {
    // Set before the adapters exist, because they take the ratio at creation. 2340 / 1080 selects
    // the 19.5 to 9 entries.
    Screen::SetResolution(1080, 2340);
    GameObject* go = nullptr;
    {
        // The scope stays open until both adapters have their entries. The checks follow right
        // after it closes, with no frame run, so the values must have been applied by then.
        World::BuildScope scope;
        go = MakeCanvas("Adapted");
        auto* match = go->AddComponent<ChangeCanvasMatchValueByAspectRatio>();
        match->SetCanvasScaler(go->GetComponent<CanvasScaler>());
        // An entry for another ratio, with a different value, shows that the adapter picks by
        // ratio and does not just take the first entry.
        match->Values().AddEntry(Rations::r16x9, 0);
        match->Values().AddEntry(Rations::r19_5x9, 1);
        auto* scale = go->AddComponent<ChangeScaleByAspectRatio>();
        scale->Scales().AddEntry(Rations::r19_5x9, {0.9f, 0.9f, 1});
    }
    EXPECT_FLOAT_EQ(go->GetComponent<CanvasScaler>()->matchWidthOrHeight(), 1);
    EXPECT_EQ(go->transform()->localScale(), Vector3(0.9f, 0.9f, 1));
}

class RadialGridTest : public UiKitFixture {
protected:
    RadialGridTest() {
        grid = MakeRect("Grid", MakeCanvas())->AddComponent<RadialGridUI>();
        for (int i = 0; i < 4; ++i)
            children.push_back(MakeRect("Child" + std::to_string(i), grid->gameObject()));
    }
    // Degrees counter-clockwise from the positive x axis, in the range -180 to 180, so a child
    // placed at 190 reads as -170.
    float AngleOf(GameObject* go) {
        auto p = RT(go)->anchoredPosition();
        return std::atan2(p.y, p.x) * Mathf::Rad2Deg;
    }
    RadialGridUI* grid;
    std::vector<GameObject*> children;
};

TEST_F(RadialGridTest, ActiveChildrenAreSpreadAroundTheBaseAngle) {
    // Three children stay active, 10 degrees apart. With the base at 0 the first stands at 0 - 15
    // + 10 = -5, and the next two at 5 and 15. Had the hidden child kept its place, there would be
    // a gap between children 0 and 2.
    children[1]->SetActive(false);  // skipped, not counted
    grid->childsAligment = RadialGridUI::ChildsAligments::RightMiddle;
    grid->distance = 200;
    // Here the frame does the layout. The next test calls DoGroup directly and needs no frame.
    world.RunFrame();
    EXPECT_NEAR(AngleOf(children[0]), -5, 1e-3);
    EXPECT_NEAR(AngleOf(children[2]), 5, 1e-3);
    EXPECT_NEAR(AngleOf(children[3]), 15, 1e-3);
    EXPECT_NEAR(RT(children[0])->anchoredPosition().Magnitude(), 200, 1e-3);
}

TEST_F(RadialGridTest, BaseAnglesAndTurningTowardsTheCentre) {
    struct Case {
        RadialGridUI::ChildsAligments aligment;
        float first;  // the first of four children: base - 20 + 10
    };
    const Case cases[] = {{RadialGridUI::ChildsAligments::TopMiddle, 75},
                          {RadialGridUI::ChildsAligments::RightMiddle, -10},
                          {RadialGridUI::ChildsAligments::BottomMiddle, -100},
                          {RadialGridUI::ChildsAligments::LeftMiddle, 170}};
    grid->rotateToPivot = true;
    grid->rotateOffsetToPivot = 90;
    for (const Case& c : cases) {
        grid->childsAligment = c.aligment;
        grid->DoGroup();
        float angle = AngleOf(children[0]);
        // The remainder by 360 makes angles a full turn apart count as equal: -190 against 170
        // gives 0.
        EXPECT_NEAR(std::remainder(angle - c.first, 360.f), 0, 1e-3) << int(c.aligment);
        // Facing the centre: the direction to (0, 0) is the child's angle + 180; plus 90 - 90.
        EXPECT_NEAR(std::remainder(RT(children[0])->localRotation() - (c.first + 180), 360.f), 0, 1e-3);
    }
}

// The content is 1000 high in a view of 400, which leaves 600 to scroll. The normalized position
// is 1 at the top and 0 at the bottom, so scrolling down by d gives 1 - d / 600.
class ScrollSystemTest : public UiKitFixture {
protected:
    ScrollSystemTest() {
        auto* view = MakeRect("Scroll", MakeCanvas(), {}, {600, 400});
        scroll = view->AddComponent<ScrollRect>();
        content = RT(MakeRect("Content", view));
        // Anchored along the parent's top edge with the pivot on top, so the y of the size is the
        // height itself and an anchored y of 0 means scrolled to the top.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        system.SetScroll(scroll);
    }
    // Anchors and pivot are at the top middle, so y is the distance of the item's top edge from
    // the parent's top, negative downwards.
    RectTransform* Item(GameObject* parent, float y) {
        auto* rt = RT(MakeRect("Item", parent, {0, y}, {100, 100}));
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetPivot({0.5f, 1});
        return rt;
    }
    ScrollRect* scroll;
    RectTransform* content;
    ScrollSystem system;
};

TEST_F(ScrollSystemTest, ScrollToBringsTheChosenEdgeOfTheItemToTheTop) {
    using P = ScrollSystem::Pivot;
    auto* item = Item(content->gameObject(), -300);  // its rectangle: y from -100 to 0
    auto* group = RT(MakeRect("Group", content->gameObject(), {0, -500}));
    // The -700 used in the cases below is the group's -500 plus this item's -200: the search has
    // to add up positions through the parents, not read the item's own.
    auto* nested = Item(group->gameObject(), -200);
    struct Case {
        RectTransform* target;
        P pivot;
        float offset;
        float expected;
    };
    const Case cases[] = {
        {item, P::Top, 0, 1 - 200.f / 600},
        {item, P::Center, 0, 1 - 250.f / 600},
        {item, P::Bottom, 0, 0.5f},
        {item, P::Top, 100, 0.5f},
        {nested, P::Top, 0, 0},     // |-700 + 100| / 600 = 1
        {nested, P::Bottom, 0, 0},  // clamped
    };
    // These two heights give the divisor of the expected values, 1000 - 400 = 600.
    EXPECT_EQ(system.ContentHeight(), 1000);
    EXPECT_EQ(system.ViewHeight(), 400);
    for (const Case& c : cases) {
        // The position is not reset between cases, so the result must depend on the target and not
        // on where the previous call left the view. For the item at -300 the distances are 200 for
        // Top, 250 for Center and 300 for Bottom. An offset of 100 is added to the distance, so
        // Top then gives 1 - 300 / 600 = 0.5.
        system.ScrollTo(c.target, c.pivot, ScrollSystem::ScrollingType::Vertical, c.offset);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expected, 1e-4)
            << int(c.pivot) << " offset " << c.offset;
    }
    // This overload takes the normalized position itself and needs no target.
    system.ScrollTo(0.25f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4);
}

TEST_F(ScrollSystemTest, HorizontalIsNotImplementedAndShortContentStaysAtTheTop) {
    auto* item = Item(content->gameObject(), -100);
    EXPECT_THROW(system.ScrollTo(item, ScrollSystem::Pivot::Top, ScrollSystem::ScrollingType::Horizontal, 0),
                 std::logic_error);
    content->SetSizeDelta({0, 400});  // exactly the view's height: nothing to scroll
    system.ScrollTo(item, ScrollSystem::Pivot::Top, ScrollSystem::ScrollingType::Vertical, 0);
    // The scroll range is now 400 - 400 = 0, and dividing zero by it would give NaN, which would
    // then spread into the content's position.
    EXPECT_FALSE(std::isnan(content->anchoredPosition().y));
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
}

TEST_F(ScrollSystemTest, ScrollViewWithoutContentFailsClearly) {
    auto* bare = MakeRect("Bare", MakeCanvas(), {}, {600, 400})->AddComponent<ScrollRect>();
    ScrollSystem withoutContent(bare);
    // A valid item, so that the missing content is the one reason for the second failure.
    auto* item = Item(content->gameObject(), -100);
    EXPECT_THROW(withoutContent.ContentHeight(), std::logic_error);
    EXPECT_THROW(
        withoutContent.ScrollTo(item, ScrollSystem::Pivot::Top, ScrollSystem::ScrollingType::Vertical, 0),
        std::logic_error);
}

class DragElementTest : public UiKitFixture {};

TEST_F(DragElementTest, FollowsTheFingerOnlyBetweenStartAndEndDrag) {
    auto* canvas = MakeCanvas();
    canvas->AddComponent<TouchHandler>();
    auto* go = MakeRect("Spell", MakeRect("Card", canvas, {100, 100}), {}, {80, 80});
    go->AddComponent<Image>();
    auto* drag = go->AddComponent<DragElementUI>();
    std::vector<std::string> heard;
    // The lambda copies the name as n because structured bindings cannot be captured by plain name
    // before C++20. The element owns the subscriptions, so no handles are kept here.
    for (auto [view, name] : {std::pair{drag->OnStartDragEvent(), "start"},
                              {drag->OnEndDragEvent(), "end"},
                              {drag->OnPointerDownEvent(), "down"},
                              {drag->OnPointerUpEvent(), "up"}})
        drag->Own(view.Subscribe([&heard, n = name] { heard.push_back(n); }));
    int dragging = 0;
    drag->Own(drag->OnDraggingEvent().Subscribe([&] { ++dragging; }));

    // The press lands on the middle of the element, so later its position can be compared with the
    // finger's point without a grip offset.
    const Vector2 start = CenterOf(go);
    Input::QueueTouch(0, TouchPhase::Began, start);
    world.RunFrame();
    EXPECT_FALSE(drag->IsDragging());  // the pointer does not start it
    drag->StartDrag();
    Input::QueueTouch(0, TouchPhase::Moved, {300, 700});
    world.RunFrame();
    EXPECT_EQ(Vector2(go->transform()->position()), Vector2(300, 700));
    drag->EndDrag();
    Input::QueueTouch(0, TouchPhase::Moved, {500, 900});
    world.RunFrame();
    // The finger has moved on to (500, 900), but the element stays where EndDrag left it.
    EXPECT_EQ(Vector2(go->transform()->position()), Vector2(300, 700));
    // One frame ran between StartDrag and EndDrag, so the event came once. The frames before and
    // after add nothing.
    EXPECT_EQ(dragging, 1);
    // The press comes from the pointer, while start and end come from the calls to StartDrag and
    // EndDrag. The finger is not lifted in this test, so no "up" is expected among them.
    EXPECT_EQ(heard.front(), "down");
    EXPECT_EQ(heard[1], "start");
    EXPECT_EQ(heard[2], "end");
}

// Lets a follower read the position through the interface, without knowing the object's type.
struct Marker : Behaviour, IReadOnlyPosition {
    Vector3 Position() const override { return transform()->position(); }
};

TEST_F(DragElementTest, SpinnerFollowerAndClock) {
    auto* canvas = MakeCanvas();
    auto* spinner = MakeRect("Spinner", canvas)->AddComponent<RotatorUI>();
    spinner->rotateDirection = {0, 0, -3};
    world.RunFrames(4);
    // The direction is added once a frame and is not scaled by the frame's 0.1 s: 4 * -3 = -12.
    EXPECT_FLOAT_EQ(spinner->transform()->localRotation(), -12);

    auto* target = GameObject::Create("Actor")->AddComponent<Marker>();
    target->transform()->SetPosition({200, 300, 0});
    auto* follower = MakeRect("Label", canvas)->AddComponent<FollowUIWorldTransform>();
    follower->SetTarget(target);
    // This test makes no camera, so the target's world position is taken as screen pixels: 300 +
    // 50 = 350.
    follower->SetOffset({0, 50, 0});
    world.RunFrame();
    EXPECT_EQ(follower->transform()->position(), Vector3(200, 350, 0));
    Destroy(target->gameObject());
    // Destroyed objects go at the end of a frame, so the second frame is the one that runs with
    // the target really gone. The label must keep its last position and not read the dead target.
    world.RunFrames(2);  // a gone target is no longer followed
    EXPECT_EQ(follower->transform()->position(), Vector3(200, 350, 0));

    auto* text = MakeRect("Time", canvas)->AddComponent<Text>();
    auto* clock = text->gameObject()->AddComponent<ClockWithTime>();
    clock->SetText(text);
    // 11100 seconds, which the clock writes as hours and minutes.
    clock->SetTime(TimeSpan::FromSeconds(3 * 3600 + 5 * 60));
    EXPECT_EQ(text->text(), "3h 5m");
    // The string overload shows its text as it is, in place of a time.
    clock->SetTime("READY");
    EXPECT_EQ(text->text(), "READY");
}

}  // namespace uikit

namespace uikit {

class TextPoolsTest : public UiKitFixture {
protected:
    static void SetUpTestSuite() {
        World::RegisterTemplate("Test/FloatingText", [](GameObject* parent) {
            auto* go = GameObject::CreateWith<RectTransform>("FloatingText", parent);
            // Deliberately off centre: the test expects (0, 0), which shows that the visualizer
            // moves the text and that the template's position is not kept.
            RT(go)->SetAnchoredPosition({40, 40});
            auto* txt = go->AddComponent<Text>();
            auto* panel = go->AddComponent<Panel>();
            auto* item = go->AddComponent<ItemTextPoolVisualize>();
            item->SetTextField(txt);
            item->SetPanel(panel);
            // Longer than the 0.2 s gap the test sets between texts, so one text can still be up
            // when the next appears.
            item->SetTimeToHide(0.3f);
            return go;
        });
    }
};

TEST_F(TextPoolsTest, ShownTextsAreCentredOnTheVisualizerAndShownOneAfterAnother) {
    auto* owner = MakeRect("Card", MakeCanvas(), {200, 200});
    auto* texts = owner->AddComponent<TextPoolsVisualizer>();
    texts->ItemsPool() = Pool<ItemTextPoolVisualize>("Test/FloatingText");
    texts->SetTimeToNext(0.2f);
    // Lets 0.3 s pass before the first request, more than the gap of 0.2 s.
    world.RunFrames(3);
    auto* first = texts->ShowNext();
    // Asked for in the same frame as the first. Both items are handed out at once, so a caller can
    // set the text straight away, but their panels open one after the other.
    auto* second = texts->ShowNext();
    first->SetText("-3");
    EXPECT_NE(first, second);
    EXPECT_EQ(first->gameObject()->parent(), owner);
    EXPECT_EQ(first->RectTransform()->anchoredPosition(), Vector2(0, 0));
    world.RunFrame();
    EXPECT_TRUE(first->gameObject()->GetComponent<Panel>()->IsShowed());
    // Only 0.1 s has passed, so the second text is still waiting for its 0.2 s gap.
    EXPECT_FALSE(second->gameObject()->GetComponent<Panel>()->IsShowed());
    // This makes 0.3 s since the requests, past the gap, so the second panel must be open.
    world.RunFrames(2);
    EXPECT_TRUE(second->gameObject()->GetComponent<Panel>()->IsShowed());
}

}  // namespace uikit
