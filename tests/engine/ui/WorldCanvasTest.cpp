// World-space canvases: cards placed in world units on a canvas seen through a camera, under
// screen-space canvases; raycasts, drags and point conversions through the camera.
#include "UiFixture.h"
#include "engine/automation/UIDriver.h"
#include "engine/camera/Camera.h"

using namespace uitest;

namespace {

// Design units per world unit on the battle canvas: a card 1080 units wide is one world unit wide.
constexpr float kUnit = 1080;

class WorldCanvas : public UiFixture {
protected:
    // The camera at (0, 0, -10) showing 10 world units from bottom to top: 192 pixels per unit on the
    // 1080 x 1920 screen, the world origin at the screen's centre (540, 960).
    WorldCanvas() {
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->gameObject()->SetTag(Camera::kMainCameraTag);
        camera->transform()->SetPosition({0, 0, -10});
        camera->SetOrthographicSize(5);
    }
    // A battle canvas 12 x 20 world units, centred on the world origin.
    GameObject* MakeWorldCanvas(const std::string& name, int order = 0) {
        auto* go = MakeCanvas(name, order);
        go->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
        RT(go)->SetSizeDelta({12 * kUnit, 20 * kUnit});
        RT(go)->SetAnchoredPosition({0, 0});
        RT(go)->SetLocalScale({1 / kUnit, 1 / kUnit, 1});
        return go;
    }
    // A card one unit wide and 1.4 units tall at a world point (the canvas is centred on the origin).
    Image* MakeCard(const std::string& name, GameObject* battle, Vector2 world, float tilt = 0) {
        auto* img = MakeImage(name, battle, {world.x * kUnit, world.y * kUnit}, {kUnit, 1.4f * kUnit});
        RT(img->gameObject())->SetLocalRotation(tilt);
        return img;
    }
    std::string HitAt(Vector2 screen) {
        Canvas::ForceUpdateCanvases();
        const auto& g = UIGraph::Shared();
        const int i = g.Raycast(screen);
        return i < 0 ? "-" : g.elements()[static_cast<std::size_t>(i)].rect->gameObject()->name();
    }
    Camera* camera = nullptr;
};

TEST_F(WorldCanvas, ScreenCanvasesCatchThePointerFirstAndTheWorldCardsAreHitWhereNothingCoversThem) {
    auto* battle = MakeWorldCanvas("Battle", 0);
    MakeCard("CardA", battle, {-2, 0});
    MakeCard("CardB", battle, {0, 3});
    MakeCard("CardC", battle, {2, 0}, 30);
    // One screen-space canvas above the battle canvas in sorting order and one below it: a world-space
    // canvas is beneath every screen-space one whatever the orders.
    auto* hud = MakeCanvas("Hud", 10);
    MakeImage("HudPatch", hud, {-384, 0}, {100, 100});  // over card A's centre
    auto* backdrop = MakeCanvas("Backdrop", -10);
    MakeImage("BackdropPatch", backdrop, {0, 576}, {100, 100});  // over card B's centre

    struct Case {
        Vector2 screen;
        const char* hit;
    };
    const Case cases[] = {
        {{156, 960}, "HudPatch"},         // card A at world (-2, 0), under the upper screen canvas
        {{156 + 80, 960}, "CardA"},       // beside the patch, still on card A (96 pixels half width)
        {{156 + 100, 960}, "-"},          // past card A's edge
        {{540, 1536}, "BackdropPatch"},   // card B at (0, 3): the lower-ordered screen canvas still wins
        {{540, 1536 + 100}, "CardB"},     // above that patch, on card B (134 pixels half height)
        {{924, 960}, "CardC"},            // card C at (2, 0), tilted by 30 degrees
        // Turned: the corner point (0.45, 0.65) of the card, in its own axes, is on it ...
        {{924 + 192 * (0.45f * 0.8660f - 0.65f * 0.5f), 960 + 192 * (0.45f * 0.5f + 0.65f * 0.8660f)},
         "CardC"},
        // ... while the unturned corner point (0.45, -0.65) is off it.
        {{924 + 192 * 0.45f, 960 - 192 * 0.65f}, "-"},
    };
    for (const auto& c : cases) EXPECT_EQ(HitAt(c.screen), c.hit) << c.screen.x << "," << c.screen.y;

    // Hits below the top one: card A lies under the upper patch.
    const auto& g = UIGraph::Shared();
    const auto all = g.RaycastAll({156, 960});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(g.elements()[static_cast<std::size_t>(all[1])].rect->gameObject()->name(), "CardA");
    // Drawn beneath: the battle canvas's cards come before every screen-space graphic.
    EXPECT_LT(g.Find(GameObject::Find("Battle/CardC"))->drawIndex,
              g.Find(GameObject::Find("Backdrop/BackdropPatch"))->drawIndex);
}

TEST_F(WorldCanvas, ALiftedCardOnANestedCanvasIsAboveTheOtherCardsAndStillBeneathTheScreen) {
    auto* battle = MakeWorldCanvas("Battle", 0);
    auto* lifted = MakeCard("Lifted", battle, {0, 0})->gameObject();
    MakeCard("Resting", battle, {0.3f, 0});  // later in the hierarchy: drawn over the lifted card
    EXPECT_EQ(HitAt({540, 960}), "Resting");
    // Its own canvas with a higher order lifts it over the battle canvas's other cards ...
    auto* c = lifted->AddComponent<Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(50);
    lifted->AddComponent<GraphicRaycaster>();
    EXPECT_TRUE(c->isWorldSpace());
    EXPECT_EQ(HitAt({540, 960}), "Lifted");
    // ... but not over a screen-space canvas of a lower order.
    MakeImage("Patch", MakeCanvas("Hud", 1), {0, 0}, {50, 50});
    EXPECT_EQ(HitAt({540, 960}), "Patch");
    EXPECT_EQ(HitAt({540 - 40, 960}), "Lifted");
}

TEST_F(WorldCanvas, TheCardsMoveOnScreenWithTheCameraAndItsSizeAndTheScreen) {
    auto* battle = MakeWorldCanvas("Battle");
    MakeCard("Card", battle, {-2, 0});
    EXPECT_EQ(HitAt({156, 960}), "Card");
    camera->transform()->SetPosition({-2, 0, -10});  // the camera looks at the card
    EXPECT_EQ(HitAt({156, 960}), "-");
    EXPECT_EQ(HitAt({540, 960}), "Card");
    camera->SetOrthographicSize(10);  // zoomed out: 96 pixels per unit, the card 96 pixels wide
    EXPECT_EQ(HitAt({540 + 40, 960}), "Card");
    EXPECT_EQ(HitAt({540 + 60, 960}), "-");
    Screen::SetResolution(540, 960);  // half the pixels: 48 per unit
    EXPECT_EQ(HitAt({270 + 20, 480}), "Card");
    EXPECT_EQ(HitAt({270 + 30, 480}), "-");
}

TEST_F(WorldCanvas, TheCanvasKeepsItsWorldRectangleAndIsSeenOnlyThroughACamera) {
    auto* battle = MakeWorldCanvas("Battle");
    battle->GetComponent<CanvasScaler>()->SetReferenceResolution({540, 960});  // ignored in world space
    MakeCard("Card", battle, {0, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(RT(battle)->sizeDelta(), Vector2(12 * kUnit, 20 * kUnit));
    EXPECT_EQ(RT(battle)->localScale(), Vector3(1 / kUnit, 1 / kUnit, 1));
    EXPECT_FLOAT_EQ(battle->GetComponent<Canvas>()->scaleFactor(), 1);
    const auto corners = RT(GameObject::Find("Battle/Card"))->GetWorldCorners();  // world units
    EXPECT_NEAR(corners[0].x, -0.5f, 1e-4);
    EXPECT_NEAR(corners[2].y, 0.7f, 1e-4);

    // A camera set on the canvas is used instead of the main one.
    auto* side = GameObject::Create("Side Camera")->AddComponent<Camera>();
    side->transform()->SetPosition({3, 0, -10});
    battle->GetComponent<Canvas>()->SetWorldCamera(side);
    EXPECT_EQ(HitAt({540, 960}), "-");
    EXPECT_EQ(HitAt({540 - 3 * 192, 960}), "Card");
    // Without any camera the canvas is neither drawn nor hit, and its points do not map.
    Destroy(side->gameObject());
    Destroy(camera->gameObject());
    world.RunFrame();
    EXPECT_EQ(battle->GetComponent<Canvas>()->worldCamera(), nullptr);
    EXPECT_EQ(HitAt({540, 960}), "-");
    EXPECT_EQ(UIGraph::Shared().drawOrder().size(), 0u);
    Vector2 local;
    EXPECT_FALSE(RT(battle)->ScreenPointToLocalPoint({540, 960}, local));

    // Back to screen space: the canvas covers the screen again.
    battle->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(RT(battle)->sizeDelta(), Vector2(540, 960));
}

TEST_F(WorldCanvas, ScreenPointsTurnIntoCanvasPointsThroughTheCamera) {
    auto* battle = MakeWorldCanvas("Battle");
    auto* card = MakeCard("Card", battle, {2, 1}, 90)->gameObject();
    camera->transform()->SetPosition({1, 0, -10});
    Canvas::ForceUpdateCanvases();
    Vector2 local;
    // The world point (1, 0) is the screen's centre and the canvas point (1080, 0).
    ASSERT_TRUE(RT(battle)->ScreenPointToLocalPoint({540, 960}, local));
    EXPECT_NEAR(local.x, 1 * kUnit, 0.1f);
    EXPECT_NEAR(local.y, 0, 0.1f);
    // On the card turned a quarter anticlockwise: a point 0.25 units above its centre is along its +x.
    ASSERT_TRUE(RT(card)->ScreenPointToLocalPoint({540 + 192, 960 + 192 * 1.25f}, local));
    EXPECT_NEAR(local.x, 0.25f * kUnit, 0.5f);
    EXPECT_NEAR(local.y, 0, 0.5f);
    const Vector2 back = RT(card)->LocalPointToScreenPoint(local);
    EXPECT_NEAR(back.x, 540 + 192, 0.01f);
    EXPECT_NEAR(back.y, 960 + 192 * 1.25f, 0.01f);
    EXPECT_TRUE(RT(card)->ContainsScreenPoint({540 + 192, 960 + 192 * 1.25f}));
}

// Moves its card to the finger, converting the screen position into the canvas through the camera,
// and writes down what it was told.
struct CardDragger : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<Vector2> screen;
    std::vector<Vector2> world;
    void Follow(PointerEventData& e) {
        screen.push_back(e.position);
        auto* rect = static_cast<RectTransform*>(transform());
        Vector2 local;
        if (rect->parentRect()->ScreenPointToLocalPoint(e.position, local)) rect->SetAnchoredPosition(local);
        const Vector3 p = rect->position();
        world.push_back({p.x, p.y});
    }
    void OnBeginDrag(PointerEventData& e) override { Follow(e); }
    void OnDrag(PointerEventData& e) override { Follow(e); }
    void OnEndDrag(PointerEventData& e) override { Follow(e); }
};

TEST_F(WorldCanvas, ADraggedWorldCardFollowsTheFingerInWorldUnits) {
    auto* battle = MakeWorldCanvas("Battle");
    auto* card = MakeCard("Card", battle, {-2, 0})->gameObject();
    auto* dragger = card->AddComponent<CardDragger>();
    camera->transform()->SetPosition({0, 1, -10});  // the card's centre is now at (156, 768)

    Press({156, 768});
    MoveTo({156 + 192, 768});        // one world unit to the right
    MoveTo({156 + 384, 768 + 96});   // two right, half a unit up
    Release({156 + 384, 768 + 96});

    ASSERT_EQ(dragger->world.size(), 4u);  // begin and the first drag at one point, a drag, the end
    const Vector2 expected[] = {{-1, 0}, {-1, 0}, {0, 0.5f}, {0, 0.5f}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(dragger->world[i].x, expected[i].x, 1e-3);
        EXPECT_NEAR(dragger->world[i].y, expected[i].y, 1e-3);
        const Vector3 w = camera->ScreenToWorldPoint({dragger->screen[i].x, dragger->screen[i].y, 10});
        EXPECT_NEAR(w.x, dragger->world[i].x, 1e-3);
        EXPECT_NEAR(w.y, dragger->world[i].y, 1e-3);
    }
    // The card stays under the finger: a tap where it was let go hits it.
    EXPECT_EQ(HitAt({156 + 384, 768 + 96}), "Card");
}

TEST_F(WorldCanvas, TheDriverTapsAndDragsWorldCardsWhereTheyAreOnScreen) {
    auto* battle = MakeWorldCanvas("Battle");
    auto* card = MakeCard("Card", battle, {2, -1}, 20)->gameObject();
    auto* button = card->AddComponent<Button>();
    int clicks = 0;
    auto clicked = button->OnClick().Subscribe([&] { ++clicks; });
    UIDriver driver(world);
    driver.Tap("Battle/Card");
    EXPECT_EQ(clicks, 1);
    auto* dragger = card->AddComponent<CardDragger>();
    const Vector3 from = camera->WorldToScreenPoint({2, -1, 0});
    driver.Drag(Vector2{from.x, from.y}, Vector2{540, 960});
    ASSERT_FALSE(dragger->world.empty());
    EXPECT_NEAR(dragger->world.back().x, 0, 1e-3);
    EXPECT_NEAR(dragger->world.back().y, 0, 1e-3);
}

}  // namespace
