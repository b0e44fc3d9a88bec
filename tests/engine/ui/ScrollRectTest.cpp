/*
 * Scrolls a list taller than its view, by setting the position and by finger drags, and checks
 * where rows land, which are drawn and which get clicks. SetUp builds the view, and each button
 * row adds its index to clicked. The screen is 1080 x 1920, so the 400-high view spans y 760 to
 * 1160, and 1000 units of rows leave 600 to travel. A normalised position of 1 is the top of the
 * list, 0 its end.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

using namespace uitest;

// A 400 x 400 scroll view at the screen centre with ten 100-high rows in a fitted vertical list.
class ScrollView : public UiFixture {
protected:
    void SetUp() override {
        auto* canvas = MakeCanvas("Canvas");
        view = MakeImage("Scroll View", canvas, {0, 0}, {400, 400})->gameObject();
        scroll = view->AddComponent<ScrollRect>();
        auto* viewport = GameObject::CreateWith<RectTransform>("Viewport", view);
        RT(viewport)->Stretch();
        auto* content = GameObject::CreateWith<RectTransform>("Content", viewport);
        // Anchored and pivoted at the viewport's top edge, the content keeps its top in place and
        // grows downwards when the fitter sets its height.
        RT(content)->SetAnchors({0, 1}, {1, 1});
        RT(content)->SetPivot({0.5f, 1});
        RT(content)->SetSizeDelta({0, 0});
        auto* list = content->AddComponent<VerticalLayoutGroup>();
        list->SetChildControlWidth(true);
        list->SetChildForceExpandWidth(true);
        content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 10; ++i) {
            auto* row = MakeButton("Row" + std::to_string(i), content, {0, 0}, {100, 100});
            row->Own(row->OnClick() += [this, i] { clicked.push_back(i); });
            rows.push_back(row->gameObject());
        }
        scroll->SetViewport(RT(viewport));
        scroll->SetContent(RT(content));
        scroll->SetHorizontal(false);
        // Tests read world rectangles straight after SetUp, so the layout must have run by then.
        world.RunFrame();
    }
    bool Drawn(GameObject* row) {
        Canvas::ForceUpdateCanvases();
        const auto* e = UIGraph::Shared().Find(row);
        // A row that only touches the edge does not count: unscrolled, row 4 has its top at 1160 -
        // 400 = 760, the viewport's bottom, and the shared height is 0.
        return e && e->clipped && Intersect(e->clip, TransformedBounds(e->world, e->localRect)).height > 0;
    }

    GameObject* view;
    ScrollRect* scroll;
    std::vector<GameObject*> rows;
    std::vector<int> clicked;
};

TEST_F(ScrollView, TheViewportClipsRowsOutsideIt) {
    EXPECT_TRUE(view->FindChild("Viewport")->GetComponent<RectMask2D>()) << "the viewport got a mask";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-4f);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Drawn(rows[i]), i < 4) << "row " << i;
    // Row 5 lies below the viewport: a tap there misses it (the screen behind gets it).
    const Vector2 row5 = RT(rows[5])->WorldRect().center();
    EXPECT_LT(row5.y, 960 - 200);
    Tap(row5);
    // Shows that taps do arrive, so the single entry in clicked means row 5 got none.
    Tap(RT(rows[1])->WorldRect().center());
    EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(ScrollView, NormalisedPositionsScrollFromTopToBottom) {
    std::vector<float> changes;
    scroll->Own(scroll->OnValueChanged() += [&](Vector2 p) { changes.push_back(p.y); });
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Drawn(rows[i]), i >= 6) << "row " << i;
    scroll->SetVerticalNormalizedPosition(0.5f);
    // 600 units of travel: half way shows rows 3 to 6.
    EXPECT_NEAR(RT(rows[3])->WorldRect().yMax(), 960 + 200, 0.01f);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ScrollView, DraggingMovesTheContentWithTheFingerAndStopsAtTheEnds) {
    const float top0 = RT(rows[0])->WorldRect().yMax();
    Press({540, 900});
    // The drag begins at this move, so the 20 units since the press do not scroll: 1050 - 920
    // gives the 130 expected below.
    MoveTo({540, 920});
    MoveTo({540, 1050});
    // The content follows the finger from where the drag began (past the threshold).
    EXPECT_NEAR(RT(rows[0])->WorldRect().yMax(), top0 + 130, 0.01f);
    MoveTo({540, 1900});
    Release({540, 1900});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f) << "clamped at the bottom, no overshoot";
    EXPECT_TRUE(clicked.empty()) << "a drag is not a click on the row under it";
    Press({540, 1000});
    MoveTo({540, 700});
    // From 700 to 100 is 600 units, the whole travel back to the top.
    MoveTo({540, 100});
    Release({540, 100});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollView, AViewHiddenMidDragIsNotLeftDragging) {
    Press({540, 900});
    MoveTo({540, 1000});
    // Without a drag under way here, the last check would pass for nothing.
    ASSERT_TRUE(scroll->isDragging());
    view->SetActive(false);  // the screen closes under the finger: the view gets no end of the drag
    Release({540, 1000});
    view->SetActive(true);
    EXPECT_FALSE(scroll->isDragging());
}
