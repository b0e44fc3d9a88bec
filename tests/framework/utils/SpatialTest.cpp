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
    EXPECT_FLOAT_EQ(VectorUtility::GetAngleByAxisXZ(me, {0, 7, 0}), 0);
    Spot left(Vector3{-5, 3, 0});
    EXPECT_TRUE(EntitiesUtility::ExistInAngleByAxisXZ(&left, me, 45, 135));
    auto p = VectorUtility::RotatePointAroundPivot({1, 1, 0}, 90, 2);
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 3, 1e-5);
    auto v = VectorUtility::CalcBallisticVelocity({0, 0, 0}, {10, 0, 0}, 45, -9.81f);
    EXPECT_NEAR(v.Magnitude(), 9.9, 0.05);
    EXPECT_NEAR(v.x, v.y, 1e-3);
}

TEST(EntitiesUtility, NullFilterSeesDestroyedObjects) {
    engine::World world;
    auto* a = engine::GameObject::Create("A")->AddComponent<Actor>();
    auto* b = engine::GameObject::Create("B")->AddComponent<Actor>();
    engine::Destroy(b->gameObject());
    auto list = Sequence<Actor*>::From({a, nullptr, b});
    EXPECT_THAT(EntitiesUtility::FilterIsNull(list, false).ToVector(), ElementsAre(a));
    EXPECT_THAT(EntitiesUtility::FilterIsNull(list, true).ToVector(), ElementsAre(nullptr, b));
}

TEST(VectorUtility, ScreenPointLandsOnTheCanvasAndRootCanvasIsFound) {
    engine::World world;
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    auto* child = engine::GameObject::CreateWith<engine::RectTransform>("Panel", root);
    engine::Canvas::ForceUpdateCanvases();
    auto a = VectorUtility::ScreenToCanvasPosition(*canvas, {100, 200, 5});
    auto b = VectorUtility::ScreenToCanvasPosition(*canvas, {100, 200, -9});
    EXPECT_EQ(a, b);
    EXPECT_NEAR(a.x, 100, 1e-3);
    EXPECT_NEAR(a.y, 200, 1e-3);
    EXPECT_EQ(GameFuncs::FindRootCanvasInParents(child->transform()), canvas);
    EXPECT_EQ(GameFuncs::FindRootCanvasInParents(nullptr), nullptr);
}
