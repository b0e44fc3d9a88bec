/*
 * Checks where rects end up on the screen under anchors, canvas scaling, rotation and the layout
 * groups. World rects are given by their bottom-left corner with y growing upwards, so the top of
 * a rect is its y plus its height. The parameterised suite lays out the same two elements for
 * several resolutions and compares the transforms with the UI graph. The group and grid tests run
 * a frame before they read positions, because the layout is worked out during the frame.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

using namespace uitest;

namespace {
struct ScalerCase {
    const char* name;
    int width, height;
    // At 0 the scale follows the screen width, at 1 the height: a 1080 x 2400 screen gives 1 in
    // the first case and 2400 / 1920 = 1.25 in the second.
    float match;
    float scale;
    Rect topRight;   // anchored to the top-right corner: 50 units in from both edges, 200 x 100
    Rect stretched;  // stretched with insets 100 left/right, 200 bottom, 300 top
};
void PrintTo(const ScalerCase& c, std::ostream* os) { *os << c.name; }

void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}
}  // namespace

class ScalerLayout : public UiFixture, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerLayout, AnchoredRectsFollowTheScreenAndTheScaler) {
    const auto& c = GetParam();
    Screen::SetResolution(c.width, c.height);
    auto* canvas = MakeCanvas("Canvas");
    canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
    auto* corner = MakeRect("Corner", canvas, {-50, -50}, {200, 100});
    // With anchors and pivot both in the top-right corner, the position (-50, -50) is the offset
    // between the two corners. On the 540 x 960 screen at scale 0.5 the right edge is 540 - 25 =
    // 515 and the width 100, so x is 415.
    RT(corner)->SetAnchors({1, 1}, {1, 1});
    RT(corner)->SetPivot({1, 1});
    auto* panel = GameObject::CreateWith<RectTransform>("Panel", canvas);
    // The second argument is the bottom inset and the fourth the top one: at 1080 x 1920 the panel
    // starts at y 200 and is 1920 - 200 - 300 = 1420 high.
    RT(panel)->Stretch(100, 200, 100, 300);
    world.RunFrame();

    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f);
    ExpectRect(RT(canvas)->WorldRect(), {0, 0, float(c.width), float(c.height)}, "canvas covers the screen");
    ExpectRect(RT(corner)->WorldRect(), c.topRight, "top-right element");
    ExpectRect(RT(panel)->WorldRect(), c.stretched, "stretched panel");
    // If the graph has no entry for the corner, an empty Rect is compared, which fails the check
    // instead of dereferencing null.
    ExpectRect(UIGraph::Shared().Find(corner) ? TransformedBounds(UIGraph::Shared().Find(corner)->world,
                                                                  UIGraph::Shared().Find(corner)->localRect)
                                              : Rect{},
               c.topRight, "the frame's graph agrees");

    // A screen point maps into the element and back.
    Vector2 local;
    ASSERT_TRUE(RT(corner)->ScreenPointToLocalPoint(c.topRight.center(), local));
    // Local points count from the pivot in unscaled units, so the centre of a 200 x 100 element is
    // (-100, -50) in every case, whatever its size in pixels.
    EXPECT_NEAR(local.x, -100, 0.01f);
    EXPECT_NEAR(local.y, -50, 0.01f);
    const Vector2 back = RT(corner)->LocalPointToScreenPoint(local);
    EXPECT_NEAR(back.x, c.topRight.center().x, 0.01f);
}

// In the last case everything is scaled by 1.25: the corner's x is 1080 - 250 * 1.25 = 767.5, and
// the panel's height is 2400 - 500 * 1.25 = 1775.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScalerLayout,
    ::testing::Values(
        ScalerCase{"Reference", 1080, 1920, 0, 1, {830, 1770, 200, 100}, {100, 200, 880, 1420}},
        ScalerCase{"HalfSize", 540, 960, 0, 0.5f, {415, 885, 100, 50}, {50, 100, 440, 710}},
        ScalerCase{"TallPhoneMatchWidth", 1080, 2400, 0, 1, {830, 2250, 200, 100}, {100, 200, 880, 1900}},
        ScalerCase{"TallPhoneMatchHeight",
                   1080,
                   2400,
                   1,
                   1.25f,
                   {767.5f, 2212.5f, 250, 125},
                   {125, 250, 830, 1775}}),
    [](const auto& info) { return std::string(info.param.name); });

using Layout = UiFixture;

TEST_F(Layout, RotationAndScaleMoveTheWorldCorners) {
    auto* canvas = MakeCanvas("Canvas");
    auto* card = MakeRect("Card", canvas, {0, 0}, {200, 100});
    RT(card)->SetLocalRotation(90);
    RT(card)->SetLocalScale({2, 2, 1});
    const auto corners = RT(card)->GetWorldCorners();
    // Bottom-left (-100, -50) scaled by 2 and turned a quarter: (100, -200) from the screen centre.
    EXPECT_NEAR(corners[0].x, 540 + 100, 0.01f);
    EXPECT_NEAR(corners[0].y, 960 - 200, 0.01f);
    // Turned and doubled, the card reaches 100 units sideways and 200 up and down from the centre.
    // The first point is just inside; the second would be inside only without the rotation.
    EXPECT_TRUE(RT(card)->ContainsScreenPoint({540 + 90, 960 + 190}));
    EXPECT_FALSE(RT(card)->ContainsScreenPoint({540 + 190, 960}));
}

TEST_F(Layout, VerticalGroupWithFitterStacksChildrenFromTheTop) {
    auto* canvas = MakeCanvas("Canvas");
    auto* list = MakeRect("List", canvas, {0, 0}, {300, 10});
    // With the pivot on the top edge, the list grows downwards when the fitter replaces its height
    // of 10.
    RT(list)->SetPivot({0.5f, 1});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 5});
    group->SetSpacing(4);
    group->SetChildControlWidth(true);
    // The rows are created 50 wide and get the full inner width, 300 - 10 - 10 = 280.
    group->SetChildForceExpandWidth(true);
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(MakeRect("Row" + std::to_string(i), list, {0, 0}, {50, 40.f + 10 * i}));
    auto* hidden = MakeRect("Hidden", list, {0, 0}, {50, 500});
    hidden->SetActive(false);
    world.RunFrame();

    // 20 + 40 + 4 + 50 + 4 + 60 + 5; the inactive child takes no room.
    EXPECT_FLOAT_EQ(RT(list)->size().y, 183);
    const Rect top = RT(list)->WorldRect();
    // Walks down from the top padding: each row's top must be the previous row's bottom less the
    // spacing of 4.
    float y = top.yMax() - 20;
    for (int i = 0; i < 3; ++i) {
        const Rect r = RT(rows[i])->WorldRect();
        EXPECT_NEAR(r.yMax(), y, 0.01f) << i;
        EXPECT_NEAR(r.x, top.x + 10, 0.01f) << i;
        EXPECT_NEAR(r.width, 280, 0.01f) << i;
        y -= r.height + 4;
    }
}

TEST_F(Layout, GridFillsRowsAndCentresTheBlock) {
    auto* canvas = MakeCanvas("Canvas");
    auto* grid = MakeRect("Grid", canvas, {0, 0}, {500, 500});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 100});
    g->SetSpacing({10, 10});
    g->SetChildAlignment(TextAnchor::UpperCenter);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), grid, {0, 0}, {1, 1}));
    world.RunFrame();
    // Four columns fit 500 (4 * 100 + 3 * 10 = 430), centred: 35 units free on each side.
    const Rect area = RT(grid)->WorldRect();
    // A fifth column would need 5 * 100 + 4 * 10 = 540 units, more than the 500 there are.
    EXPECT_NEAR(RT(cells[0])->WorldRect().x, area.x + 35, 0.01f);
    EXPECT_NEAR(RT(cells[3])->WorldRect().x, area.x + 35 + 330, 0.01f);
    // The fifth cell starts the second row at the same left edge: the block is centred as a whole,
    // not each row. Its top is one cell plus one gap, 110 units, below the first row's.
    EXPECT_NEAR(RT(cells[4])->WorldRect().x, area.x + 35, 0.01f);
    EXPECT_NEAR(RT(cells[4])->WorldRect().yMax(), area.yMax() - 110, 0.01f);
}
