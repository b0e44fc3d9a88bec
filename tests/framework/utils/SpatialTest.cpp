/*
 * Checks geometry helpers: distance filters and sorting, horizontal angles, ballistic launch
 * velocities, and the step from screen to canvas. The plain maths runs on Spot values without a
 * world, while the tests about destroyed objects and canvases create an engine World first and
 * build game objects in it. For ballistics the returned velocity is put back into the equations of
 * motion, so the landing point is checked as well as the speed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/EntitiesUtility.h"
#include "framework/utils/GameFuncs.h"
#include "framework/utils/VectorUtility.h"

using namespace framework;
using engine::Vector3;
using ::testing::ElementsAre;

namespace {
// Faces +z unless changed, the direction from which the angles below are measured.
struct Spot : IReadOnlyTransform {
    Vector3 at, facing{0, 0, 1};
    explicit Spot(Vector3 a) : at(a) {}
    Vector3 Position() const override { return at; }
    Vector3 Forward() const override { return facing; }
};
class Actor : public engine::Behaviour, public IReadOnlyPosition {
public:
    Vector3 Position() const override { return transform()->position(); }
};
}  // namespace

TEST(EntitiesUtility, DistanceFilterIsStrictAndSortKeepsTiesInOrder) {
    // edge lies exactly 2 away and is left out by the strict comparison. one and other are both 1
    // away, so the sort has to be stable to keep them in the order given.
    Spot near(Vector3{1.99f, 0, 0}), edge(Vector3{2, 0, 0}), far(Vector3{3, 0, 0}), one(Vector3{0, 1, 0}), other(Vector3{0, -1, 0});
    auto all = Sequence<Spot*>::From({&near, &edge});
    EXPECT_THAT(EntitiesUtility::FilterByDist(all, {0, 0, 0}, 2).ToVector(), ElementsAre(&near));
    auto three = Sequence<Spot*>::From({&far, &one, &other});
    EXPECT_THAT(EntitiesUtility::SortByNearest(three, {0, 0, 0}).ToVector(), ElementsAre(&one, &other, &far));
}

TEST(VectorUtility, HorizontalAngleSignAndHeightIgnored) {
    Spot me(Vector3{0, 0, 0});
    EXPECT_FLOAT_EQ(VectorUtility::GetAngleByAxisXZ(me, {0, 0, 5}), 0);
    EXPECT_FLOAT_EQ(VectorUtility::GetAngleByAxisXZ(me, {0, 0, -5}), 180);
    EXPECT_FLOAT_EQ(VectorUtility::GetAngleByAxisXZ(me, {5, 0, 0}), -90);
    EXPECT_FLOAT_EQ(VectorUtility::GetAngleByAxisXZ(me, {-5, 0, 0}), 90);
    // A point straight above leaves no horizontal direction, and the angle is then 0.
    EXPECT_FLOAT_EQ(VectorUtility::GetAngleByAxisXZ(me, {0, 7, 0}), 0);
    Spot left(Vector3{-5, 3, 0});
    EXPECT_TRUE(EntitiesUtility::ExistInAngleByAxisXZ(&left, me, 45, 135));
    // The result lies 2 away from the given point at 90 degrees: x = 1 + 2 * cos 90 = 1 and y = 1
    // + 2 * sin 90 = 3.
    auto p = VectorUtility::RotatePointAroundPivot({1, 1, 0}, 90, 2);
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 3, 1e-5);
    auto v = VectorUtility::CalcBallisticVelocity({0, 0, 0}, {10, 0, 0}, 45, -9.81f);
    ASSERT_TRUE(v.has_value());
    EXPECT_NEAR(v->Magnitude(), 9.9, 0.05);
    EXPECT_NEAR(v->x, v->y, 1e-3);
}

// A velocity that comes back reaches the target: the flight over the horizontal distance ends at the target's
// height. A target the elevation cannot reach gets none.
TEST(VectorUtility, BallisticVelocityReachesTheTargetOrIsNone) {
    // With gravity pulling down, a target can be reached if it lies below the launch line at its
    // horizontal distance. At 10 degrees and 10 out, the line is 10 * tan 10 = 1.76 high, under
    // the target's 5, so there is no velocity; at 45 degrees it is exactly 10 high, which also
    // fails.
    struct Case {
        const char* name;
        Vector3 from, target;
        float angle, gravity;
        bool reachable;
    } cases[] = {
        {"level throw", {0, 0, 0}, {10, 0, 0}, 45, -9.81f, true},
        {"down from a tower, along z", {1, 20, 1}, {1, 0, 9}, 30, -9.81f, true},
        {"up onto a ledge below the launch line", {0, 0, 0}, {-6, 3, 8}, 60, -9.81f, true},
        {"flat launch down a slope", {0, 5, 0}, {10, 0, 0}, 0, -9.81f, true},
        {"above the launch line", {0, 0, 0}, {10, 5, 0}, 10, -9.81f, false},
        {"on the launch line", {0, 0, 0}, {10, 10, 0}, 45, -9.81f, false},
        {"downward launch to the same height", {0, 0, 0}, {10, 0, 0}, -30, -9.81f, false},
        {"straight above the start", {0, 0, 0}, {0, 5, 0}, 45, -9.81f, false},
        {"no gravity", {0, 0, 0}, {10, 0, 0}, 45, 0, false},
    };
    for (const auto& c : cases) {
        const auto v = VectorUtility::CalcBallisticVelocity(c.from, c.target, c.angle, c.gravity);
        ASSERT_EQ(v.has_value(), c.reachable) << c.name;
        if (!v) continue;
        const Vector3 flat = VectorUtility::Multiply(*v, VectorUtility::VECTOR_XZ);
        const Vector3 toTarget = VectorUtility::Multiply(c.target - c.from, VectorUtility::VECTOR_XZ);
        // Horizontal speed is constant, so distance over speed gives the flight time. The level
        // throw takes about 10 / 7.0 = 1.43 s, when the rise of 10 and the fall of 10 cancel out.
        const float t = toTarget.Magnitude() / flat.Magnitude();
        const Vector3 landing = c.from + flat * t + Vector3(0, v->y * t + c.gravity * t * t / 2, 0);
        EXPECT_NEAR(landing.x, c.target.x, 1e-3) << c.name;
        EXPECT_NEAR(landing.y, c.target.y, 1e-3) << c.name;
        EXPECT_NEAR(landing.z, c.target.z, 1e-3) << c.name;
    }
}

TEST(EntitiesUtility, NullFilterSeesDestroyedObjects) {
    engine::World world;
    auto* a = engine::GameObject::Create("A")->AddComponent<Actor>();
    auto* b = engine::GameObject::Create("B")->AddComponent<Actor>();
    engine::Destroy(b->gameObject());
    auto list = Sequence<Actor*>::From({a, nullptr, b});
    EXPECT_THAT(EntitiesUtility::FilterIsNull(list, false).ToVector(), ElementsAre(a));
    // b counts as null right after Destroy, with no frame run in between, although the pointer
    // itself is not null.
    EXPECT_THAT(EntitiesUtility::FilterIsNull(list, true).ToVector(), ElementsAre(nullptr, b));
}

TEST(VectorUtility, ScreenPointLandsOnTheCanvasAndRootCanvasIsFound) {
    engine::World world;
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    auto* child = engine::GameObject::CreateWith<engine::RectTransform>("Panel", root);
    // No frame has run yet, so the canvases are brought up to date by hand before positions are
    // converted.
    engine::Canvas::ForceUpdateCanvases();
    auto a = VectorUtility::ScreenToCanvasPosition(*canvas, {100, 200, 5});
    auto b = VectorUtility::ScreenToCanvasPosition(*canvas, {100, 200, -9});
    EXPECT_EQ(a, b);
    EXPECT_NEAR(a.x, 100, 1e-3);
    EXPECT_NEAR(a.y, 200, 1e-3);
    EXPECT_EQ(GameFuncs::FindRootCanvasInParents(child->transform()), canvas);
    EXPECT_EQ(GameFuncs::FindRootCanvasInParents(nullptr), nullptr);
}
