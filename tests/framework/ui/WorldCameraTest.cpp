// The framework's screen-to-world conversions through the camera: points onto a world-space canvas, a
// label following a world object, and a card dragged with a finger on the battle canvas.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "framework/input/TouchHandler.h"
#include "framework/ui/DragElementUI.h"
#include "framework/ui/FollowUIWorldTransform.h"
#include "framework/utils/IReadOnlyPosition.h"
#include "framework/utils/VectorUtility.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace uikit {
using namespace framework;

namespace {
constexpr float kUnit = 1080;  // design units per world unit on the battle canvas

struct Marker : Behaviour, IReadOnlyPosition {
    Vector3 Position() const override { return transform()->position(); }
};

void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}
}  // namespace

class WorldCameraTest : public UiKitFixture {
protected:
    // The camera placed at (1, 2, -10), 10 world units from bottom to top.
    WorldCameraTest() {
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->gameObject()->SetTag(Camera::kMainCameraTag);
        camera->transform()->SetPosition({1, 2, -10});
        camera->SetOrthographicSize(5);
    }
    // The battle canvas, 12 x 20 world units around the world origin, on the plane z = 3.
    GameObject* MakeBattleCanvas() {
        auto* go = MakeCanvas("Battle");
        go->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
        RT(go)->SetSizeDelta({12 * kUnit, 20 * kUnit});
        RT(go)->SetLocalScale({1 / kUnit, 1 / kUnit, 1});
        go->transform()->SetPosition({0, 0, 3});
        return go;
    }
    Camera* camera = nullptr;
};

TEST_F(WorldCameraTest, ScreenPointsLandOnTheBattleCanvasThroughTheCameraAtEveryScreenSize) {
    auto* battle = MakeBattleCanvas()->GetComponent<Canvas>();
    auto* hud = MakeCanvas("Hud")->GetComponent<Canvas>();
    struct Case {
        int width, height;
        Vector3 screen;
        Vector3 world;  // worked out by hand: camera + (screen - centre) * 10 / height
    };
    const Case cases[] = {
        {1080, 1920, {540, 960, 0}, {1, 2, 3}},
        {1080, 1920, {540 + 192, 960 - 96, 7}, {2, 1.5f, 3}},  // pos.z is not used: the canvas's plane
        {540, 960, {270 + 96, 480 - 48, 0}, {2, 1.5f, 3}},
        {540, 960, {0, 0, 0}, {1 - 5 * 0.5625f, -3, 3}},
        {1920, 1080, {960 + 108, 540, 0}, {2, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetResolution(c.width, c.height);
        Canvas::ForceUpdateCanvases();
        ExpectNear(VectorUtility::ScreenToCanvasPosition(*battle, c.screen), c.world);
        // A screen-space canvas still takes the screen point as it is.
        ExpectNear(VectorUtility::ScreenToCanvasPosition(*hud, c.screen), {c.screen.x, c.screen.y, 0}, 0.01f);
    }
}

TEST_F(WorldCameraTest, ALabelFollowsAWorldObjectToWhereTheCameraShowsIt) {
    auto* battle = MakeBattleCanvas();
    auto* card = MakeRect("Card", battle, {2 * kUnit, 0}, {kUnit, 1.4f * kUnit})->AddComponent<Marker>();
    auto* label = MakeRect("Label", MakeCanvas("Hud"))->AddComponent<FollowUIWorldTransform>();
    label->SetTarget(card);
    label->SetOffset({0, 0.7f, 0});  // over the card's top edge, in world units
    world.RunFrame();
    // The card's top centre (2, 0.7) is one unit right of and 1.3 below the camera: 192 pixels per unit.
    ExpectNear(label->transform()->position(), {540 + 192, 960 - 1.3f * 192, 0}, 0.01f);
    camera->transform()->SetPosition({2, 0.7f, -10});
    world.RunFrame();
    ExpectNear(label->transform()->position(), {540, 960, 0}, 0.01f);
    Screen::SetResolution(540, 960);
    world.RunFrame();
    ExpectNear(label->transform()->position(), {270, 480, 0}, 0.01f);

    // A camera set on the follower is used instead of the main one.
    auto* side = GameObject::Create("Side Camera")->AddComponent<Camera>();
    side->transform()->SetPosition({0, 0.7f, -10});
    label->SetCamera(side);
    world.RunFrame();
    ExpectNear(label->transform()->position(), {270 + 2 * 96, 480, 0}, 0.01f);

    // A follower on the battle canvas itself shares the target's world.
    auto* pin = MakeRect("Pin", battle)->AddComponent<FollowUIWorldTransform>();
    pin->SetTarget(card);
    pin->SetOffset({0, 0.7f, 0});
    world.RunFrame();
    ExpectNear(pin->transform()->position(), {2, 0.7f, 3});

    // With no camera at all the world is taken as screen pixels (the documented fallback).
    label->SetCamera(nullptr);
    Destroy(side->gameObject());
    Destroy(camera->gameObject());
    world.RunFrame();
    world.RunFrame();
    ExpectNear(label->transform()->position(), {2, 0.7f, 3});
}

TEST_F(WorldCameraTest, ACardDraggedWithAFingerMovesInWorldUnitsUnderIt) {
    auto* battle = MakeBattleCanvas();
    battle->AddComponent<TouchHandler>();
    auto* card = MakeRect("Card", battle, {1 * kUnit, 2 * kUnit}, {kUnit, 1.4f * kUnit});
    card->AddComponent<Image>();
    auto* drag = card->AddComponent<DragElementUI>();
    Input::QueueTouch(0, TouchPhase::Began, {540, 960});  // the card sits at the camera's centre
    world.RunFrame();
    drag->StartDrag();
    Input::QueueTouch(0, TouchPhase::Moved, {540 + 192 * 1.3f, 960});  // a 1.3-unit reach to the right
    world.RunFrame();
    ExpectNear(card->transform()->position(), {2.3f, 2, 3});
    Input::QueueTouch(0, TouchPhase::Moved, {540 - 96, 960 + 288});
    world.RunFrame();
    ExpectNear(card->transform()->position(), {0.5f, 3.5f, 3});
    // The card is hit where it now is on screen.
    Canvas::ForceUpdateCanvases();
    const int hit = UIGraph::Shared().Raycast({540 - 96, 960 + 288});
    ASSERT_GE(hit, 0);
    EXPECT_EQ(UIGraph::Shared().elements()[static_cast<std::size_t>(hit)].rect->gameObject(), card);
    drag->EndDrag();
}

}  // namespace uikit
