// The orthographic camera: world points to screen pixels and back at several screen sizes, viewport
// points, a turned camera, a part of the screen, and which camera is the main one.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/input/Screen.h"

namespace {
using namespace engine;

class CameraTest : public ::testing::Test {
protected:
    ~CameraTest() override { Screen::Reset(); }
    // A camera placed explicitly: at (2, -1, -10), showing 10 world units from bottom to top.
    Camera* MakeCamera(const std::string& name = "Camera") {
        auto* cam = GameObject::Create(name)->AddComponent<Camera>();
        cam->transform()->SetPosition({2, -1, -10});
        cam->SetOrthographicSize(5);
        return cam;
    }
    World world;
};

void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

struct ScreenCase {
    int width, height;
    Vector3 world;
    Vector3 screen;  // worked out by hand: centre + (world - camera) * height / 10
};

TEST_F(CameraTest, WorldPointsMapToScreenPixelsAndBackAtEveryScreenSize) {
    const ScreenCase cases[] = {
        {1080, 1920, {3, 0, 0}, {732, 1152, 10}},          // 192 pixels per unit
        {1080, 1920, {-0.8125f, -6, 0}, {0, 0, 10}},       // the bottom-left corner of the view
        {1080, 1920, {4.8125f, 4, 2}, {1080, 1920, 12}},   // the top-right corner, a deeper point
        {540, 960, {3, 0, 0}, {366, 576, 10}},             // 96 pixels per unit: half the pixels
        {540, 960, {2, -1, -10}, {270, 480, 0}},           // the camera's own point is the centre
        {1920, 1080, {3, 0, 0}, {1068, 648, 10}},          // landscape: 108 pixels per unit
        {1920, 1080, {-6.8889f, -6, 0}, {0, 0, 10}},       // wider than tall: half width 5 * 16/9
    };
    auto* cam = MakeCamera();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " world " << c.world.x << ","
                                        << c.world.y);
        Screen::SetResolution(c.width, c.height);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 0.01f);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, 1e-3f);
    }
}

TEST_F(CameraTest, AspectAndPixelsPerUnitFollowTheScreen) {
    auto* cam = MakeCamera();
    Screen::SetResolution(1080, 1920);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5625f);
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 192);
    Screen::SetResolution(1920, 1080);
    EXPECT_FLOAT_EQ(cam->aspect(), 16.f / 9.f);
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 108);
    cam->SetOrthographicSize(0);  // refused: a view of no height shows nothing
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 5);
}

TEST_F(CameraTest, ViewportPointsSpanTheCamerasRectangle) {
    Screen::SetResolution(540, 960);
    auto* cam = MakeCamera();
    ExpectNear(cam->WorldToViewportPoint({2, -1, 0}), {0.5f, 0.5f, 10});
    ExpectNear(cam->WorldToViewportPoint({2, 4, 0}), {0.5f, 1, 10});
    ExpectNear(cam->ViewportToWorldPoint({0, 0, 10}), {2 - 5 * 0.5625f, -6, 0});
    // The camera draws to the right half of the screen: the view keeps its height, the width halves.
    cam->SetRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(cam->pixelRect(), Rect(270, 0, 270, 960));
    ExpectNear(cam->WorldToScreenPoint({2, -1, 0}), {405, 480, 10});
    ExpectNear(cam->WorldToScreenPoint({3, 0, 0}), {405 + 96, 576, 10});
    ExpectNear(cam->ScreenToWorldPoint({270, 0, 10}), {2 - 5 * 0.28125f, -6, 0});
}

TEST_F(CameraTest, ATurnedCameraTurnsTheWorldTheOtherWayOnScreen) {
    Screen::SetResolution(1080, 1920);
    auto* cam = MakeCamera();
    cam->transform()->SetLocalRotation(90);
    // The camera's up is the world's -x: a point one unit to the world's left is one unit up on screen.
    ExpectNear(cam->WorldToScreenPoint({1, -1, 0}), {540, 960 + 192, 10});
    ExpectNear(cam->WorldToScreenPoint({2, 0, 0}), {540 + 192, 960, 10});
    ExpectNear(cam->ScreenToWorldPoint({540, 960 + 192, 10}), {1, -1, 0});
}

TEST_F(CameraTest, APlacedParentMovesTheCamera) {
    Screen::SetResolution(1080, 1920);
    auto* rig = GameObject::Create("Rig");
    rig->transform()->SetPosition({10, 0, 0});
    auto* cam = GameObject::Create("Camera", rig)->AddComponent<Camera>();
    cam->transform()->SetLocalPosition({0, 2, 0});
    ExpectNear(cam->ScreenToWorldPoint({540, 960, 0}), {10, 2, 0});
}

TEST_F(CameraTest, TheMainCameraIsTheFirstTaggedOneElseTheFirstEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* first = MakeCamera("First");
    auto* second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), first);  // none tagged: the first made
    second->gameObject()->SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), second);
    auto* third = MakeCamera("Third");
    third->gameObject()->SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), second);  // two tagged: the first made of them
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), third);
    third->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);  // an inactive object's camera does not count
    second->SetEnabled(true);
    EXPECT_EQ(Camera::main(), second);  // enabled again, it is still the first tagged one
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    Destroy(second->gameObject());
    world.RunFrame();
    EXPECT_EQ(Camera::main(), first);
    Destroy(first->gameObject());
    world.RunFrame();
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
