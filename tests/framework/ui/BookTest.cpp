// The book pager: one global turn spread over the pages, the curl of a page, and its three drivers.
#include <gtest/gtest.h>

#include "framework/input/ElementTouchHandler.h"
#include "framework/input/TouchHandler.h"
#include "framework/ui/BookAutoScrollerNearest.h"
#include "framework/ui/BookScroller.h"
#include "framework/ui/BookTouchScroller.h"
#include "tests/framework/ui/BookBuilder.h"

namespace uikit {
using namespace framework;

class BookTest : public UiKitFixture {
protected:
    BookTest() {
        canvas = MakeCanvas();
        book = BuildBook(canvas, 4);
    }
    std::vector<float> PageTurns() {
        std::vector<float> out;
        for (auto* p : book->Pages()) out.push_back(p->CurrentInterpolate());
        return out;
    }
    GameObject* canvas;
    Book* book;
};

// The global position times four splits into whole pages turned and the turn of the current one.
// 0.375 gives 1.5, so page 0 is fully turned and page 1 half; 0.9 gives 3.6, so page 3 stands at
// 0.6.
TEST_F(BookTest, GlobalPositionIsSpreadOverThePages) {
    struct Case {
        float global;
        int currentPage;
        std::vector<float> turns;
    };
    const Case cases[] = {
        {0, 0, {0, 0, 0, 0}},       {0.375f, 1, {1, 0.5f, 0, 0}}, {0.5f, 2, {1, 1, 0, 0}},
        {0.9f, 3, {1, 1, 1, 0.6f}}, {1, 3, {1, 1, 1, 1}},  // clamped to the last page, not 4
    };
    for (const Case& c : cases) {
        book->Interpolate(c.global);
        EXPECT_EQ(book->CurrentPageIndex(), c.currentPage) << c.global;
        auto turns = PageTurns();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(turns[i], c.turns[i], 1e-5) << c.global << " page " << i;
    }
    EXPECT_FLOAT_EQ(book->InterpolatePerPage(), 0.25f);
    // Relies on the last case having left the book at 1.
    EXPECT_EQ(book->GetCurrentPage(), book->Pages()[3]);
}

TEST_F(BookTest, PageCurlMovesTheMaskAndShowsTheBackShadowOnlyMidTurn) {
    Page* page = book->Pages()[0];
    auto* mask = RT(page->gameObject()->FindChild("Mask"));
    auto* shadowMask = page->gameObject()->FindChild("ShadowBackMask");
    page->Interpolate(0.5f);
    EXPECT_FLOAT_EQ(mask->anchoredPosition().x, 200);  // (1 - 0.5) * 400
    EXPECT_FLOAT_EQ(mask->localRotation(), 135);
    // Back hangs under the mask, so its -45 adds to the mask's 135 and leaves it at 90 degrees to
    // the page.
    EXPECT_FLOAT_EQ(RT(page->gameObject()->FindChild("Mask/Back"))->localRotation(), -45);
    EXPECT_FLOAT_EQ(RT(page->gameObject()->FindChild("Mask/Back/BackChild"))->anchoredPosition().x, -200);
    EXPECT_TRUE(shadowMask->activeSelf());
    // 0.6 is the middle key of the curve BuildBook hands to the page.
    EXPECT_NEAR(shadowMask->FindChild("ShadowBack")->GetComponent<Image>()->color().a, 0.6f, 1e-5);
    // ShadowBack sits in another branch than Mask and inherits no turn from it, so the page has to
    // line the two up itself.
    EXPECT_EQ(shadowMask->FindChild("ShadowBack")->transform()->rotation(), mask->rotation());
    // The shadow is off at both ends and also a hair inside them, at 0.005 and 0.995.
    for (float t : {0.005f, 0.995f, 0.f, 1.f}) {
        page->Interpolate(t);
        EXPECT_FALSE(shadowMask->activeSelf()) << t;
    }
}

TEST_F(BookTest, TheTurningPageIsDrawnOnTopWithItsBackDarkened) {
    book->Interpolate(0.3f);  // page 1 at 0.2
    world.RunFrame();
    Page* page = book->Pages()[1];
    // The book root has four children, so index 3 is the last sibling, the one drawn over the
    // others.
    EXPECT_EQ(page->gameObject()->GetSiblingIndex(), 3);
    auto back = page->gameObject()->FindChild("Mask/Back/BackChild")->GetComponent<Image>()->color();
    // The back's red equals the page's turn, 0.3 * 4 - 1 = 0.2, while its alpha stays at 1.
    EXPECT_NEAR(back.r, 0.2f, 1e-5);
    EXPECT_EQ(back.a, 1);
}

TEST_F(BookTest, ScrollerKeepsTheBookOnItsPage) {
    auto* scroller = canvas->AddComponent<BookScroller>();
    // Page 2 of four begins at 2 * 0.25 = 0.5, the position the scroller drives to and then holds.
    scroller->Configure(book, 2, 0.5f);
    world.RunFrame();
    EXPECT_TRUE(scroller->Processing());
    world.RunFrames(7);
    EXPECT_FLOAT_EQ(book->CurrentInterpolate(), 0.5f);
    EXPECT_FALSE(scroller->Processing());
    book->Interpolate(0.1f);  // moved by something else: brought back
    world.RunFrames(8);
    EXPECT_FLOAT_EQ(book->CurrentInterpolate(), 0.5f);
}

TEST_F(BookTest, NearestSnapsAHalfTurnedPageToTheNearerSide) {
    auto* nearest = canvas->AddComponent<BookAutoScrollerNearest>();
    nearest->Configure(book);
    struct Case {
        float pageTurn;
        float settled;
    };
    for (const Case& c : {Case{0.6f, 0.5f}, Case{0.4f, 0.25f}}) {
        book->Interpolate(0.25f + 0.25f * c.pageTurn);  // page 1 turned pageTurn
        nearest->Check();
        world.RunFrames(2);  // 0.2 s
        world.RunFrame();
        EXPECT_FLOAT_EQ(book->CurrentInterpolate(), c.settled) << c.pageTurn;
    }
}

TEST_F(BookTest, TouchScrollerTurnsOnePageUnderTheFinger) {
    canvas->AddComponent<TouchHandler>();
    ElementTouchHandler* area = nullptr;
    BookTouchScroller* forwards = nullptr;
    {
        World::BuildScope scope;
        auto* areaGo = MakeRect("TouchArea", canvas, {}, {1080, 1920});
        areaGo->AddComponent<Image>()->SetColor({0, 0, 0, 0});
        area = areaGo->AddComponent<ElementTouchHandler>();
        forwards = areaGo->AddComponent<BookTouchScroller>();
        forwards->Configure(book, BookTouchScroller::ScrollDirection::Left, area);
    }
    int stops = 0;
    forwards->Own(forwards->OnStopDragging().Subscribe([&] { ++stops; }));
    book->Interpolate(0.25f);
    // A queued touch takes effect in the next frame, hence a RunFrame after each one.
    Input::QueueTouch(0, TouchPhase::Began, {800, 900});
    world.RunFrame();
    EXPECT_TRUE(forwards->IsDragging());
    Input::QueueTouch(0, TouchPhase::Moved, {300, 900});  // 500 px to the left: k 0.5, shaped to 0.875
    world.RunFrame();
    // The drag moves the book inside page 1's quarter: 0.25 + 0.21875 = 0.46875.
    EXPECT_NEAR(book->CurrentInterpolate(), 0.25f + 0.875f * 0.25f, 1e-5);
    Input::QueueTouch(0, TouchPhase::Moved, {1000, 900});  // to the right of the start: where it started
    world.RunFrame();
    // Dragging past the starting point the other way is held at the start, so page 0 is not turned
    // back.
    EXPECT_NEAR(book->CurrentInterpolate(), 0.25f, 1e-5);
    Input::QueueTouch(0, TouchPhase::Ended, {1000, 900});
    world.RunFrame();
    EXPECT_FALSE(forwards->IsDragging());
    EXPECT_EQ(stops, 1);

    book->Interpolate(1);  // a forwards scroller ignores a press on a fully turned book
    Input::QueueTouch(0, TouchPhase::Began, {800, 900});
    world.RunFrame();
    EXPECT_FALSE(forwards->IsDragging());
}

}  // namespace uikit
