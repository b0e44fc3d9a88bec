/*
 * Runs small physics worlds and checks which trigger events their objects hear and how bodies
 * move. The fixture advances a world by a manual clock of 0.02 seconds per frame, so positions and
 * step numbers can be worked out by hand. Objects carry a listener that appends each call to one
 * list owned by the fixture, and the tests filter that list by the name of the hearing object.
 * Later tests cover scaled shapes, disabled and destroyed colliders, throwing listeners and the
 * body types.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerListener2D.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// One trigger call: self is the object that heard it and other the object it was told about, both
// by name, so entries stay readable after the objects are destroyed.
struct Heard {
    std::string what;  // "enter", "stay", "exit"
    std::string self, other;
    int step;
};

// Writes down every trigger call its object hears, with the fixed step it came in.
class TriggerLog : public Behaviour, public ITriggerListener2D {
public:
    // Must be set right after the component is added and before the world runs, because Note
    // writes through it without a check.
    std::vector<Heard>* heard = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider2D& other) {
        // Turns the time into a step number. Rounding is needed because the division can land just
        // below a whole number: 0.46 / 0.02 has to give 23, and a plain cast could cut it to 22.
        heard->push_back({what, gameObject()->name(), other.gameObject()->name(),
                          static_cast<int>(std::lround(Time::time() / Time::fixedDeltaTime()))});
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Without gravity a body moves only by the velocity its test gives it.
    void SetUp() override { Physics2DSystem::Of(world).SetGravity({0, 0}); }

    // Makes an object with a body, a collider of the chosen shape at its default size, and a
    // listener. The world keeps the objects; the returned pointer is only for changing the
    // collider or reaching its object, and is no longer valid once that object is destroyed.
    template <class TCollider>
    TCollider* Body(const std::string& name, Vector2 at, Vector2 velocity, bool trigger) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetVelocity(velocity);
        auto* collider = go->AddComponent<TCollider>();
        collider->SetTrigger(trigger);
        go->AddComponent<TriggerLog>()->heard = &heard;
        return collider;
    }
    // Returns copies in the order they were heard, so a result does not change when the world runs
    // on.
    std::vector<Heard> Of(const std::string& self) const {
        std::vector<Heard> out;
        for (auto& h : heard)
            if (h.self == self) out.push_back(h);
        return out;
    }

    std::vector<Heard> heard;  // outlives the world: leaving triggers at teardown is heard too
    World world{std::make_unique<ManualClock>(0.02)};  // one fixed step per frame
};

TEST_F(PhysicsTest, TwoMovingBodiesEnterStayAndExitATriggerOnce) {
    // A trigger circle (radius 0.5) and a box (1 x 1) fly at each other at 10 units/s each: their centres
    // are 10.1 apart at the start, so they overlap while the gap is under 1: from t = 0.46 to t = 0.55.
    Body<CircleCollider2D>("Coin", {-5.1f, 0}, {10, 0}, true);
    // Each step closes the gap by 0.4. After step 22 it is 10.1 - 8.8 = 1.3, after step 23 it is
    // 0.9 and the shapes overlap, after step 27 they are 0.7 apart on the far side, and after step
    // 28 they are 1.1 apart. That makes one enter, four stays and one exit.
    Body<BoxCollider2D>("Chest", {5, 0}, {-10, 0}, false);
    world.RunFrames(40);

    for (const char* self : {"Coin", "Chest"}) {
        const auto calls = Of(self);
        // Stops here on a wrong count, since the lines below index into the list.
        ASSERT_EQ(calls.size(), 6u) << self;
        EXPECT_EQ(calls.front().what, "enter");
        EXPECT_EQ(calls.front().step, 23);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(calls[static_cast<std::size_t>(i)].what, "stay");
        EXPECT_EQ(calls.back().what, "exit");
        EXPECT_EQ(calls.back().step, 28);
        EXPECT_EQ(calls.front().other, std::string(self) == "Coin" ? "Chest" : "Coin");
    }
    EXPECT_EQ(heard[0].self, "Coin") << "the collider made first hears first";
}

// Two shapes and whether they overlap. For a circle only the x of its size is used; for a box the
// size is the full width and height, not half of it.
struct OverlapCase {
    const char* name;
    bool aCircle;
    Vector2 aAt, aSize;  // circle: radius in x
    bool bCircle;
    Vector2 bAt, bSize;
    bool overlaps;
};
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

// Takes the world and the listener list from PhysicsTest and adds the parameter, so each case runs
// in a new world.
class Shapes : public PhysicsTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(Shapes, OverlapDecidesWhetherATriggerIsEntered) {
    const auto& p = GetParam();
    // Unlike Body, this adds no Rigidbody2D: colliders without a body must raise trigger events
    // too.
    auto make = [&](const char* name, bool circle, Vector2 at, Vector2 size, bool trigger) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        Collider2D* c = nullptr;
        if (circle) {
            auto* cc = go->AddComponent<CircleCollider2D>();
            cc->SetRadius(size.x);
            c = cc;
        } else {
            auto* bc = go->AddComponent<BoxCollider2D>();
            bc->SetSize(size);
            c = bc;
        }
        c->SetTrigger(trigger);
        go->AddComponent<TriggerLog>()->heard = &heard;
        return c;
    };
    auto* a = make("A", p.aCircle, p.aAt, p.aSize, true);
    auto* b = make("B", p.bCircle, p.bAt, p.bSize, false);
    world.RunFrame();
    // The direct geometry test and the events must agree: one frame is one step, so an overlapping
    // pair gives A exactly one enter.
    EXPECT_EQ(Collider2D::Overlap(*a, *b), p.overlaps);
    EXPECT_EQ(Of("A").size(), p.overlaps ? 1u : 0u);
}

// The close cases set the limits. CirclesOverlap has its centres sqrt(1.5 * 1.5 + 1) = 1.80 apart,
// under the radius sum of 2, while CirclesTouchOnly is at exactly 2 and does not count. The 2 x 2
// box has a corner at (1, 1): a circle at 1.6 is 0.85 away from it and misses with radius 0.5, and
// one at 1.3 is 0.42 away and hits.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shapes,
    ::testing::Values(
        OverlapCase{"CirclesApart", true, {0, 0}, {1, 0}, true, {2.5f, 0}, {1, 0}, false},
        OverlapCase{"CirclesOverlap", true, {0, 0}, {1, 0}, true, {1.5f, 1}, {1, 0}, true},
        OverlapCase{"CirclesTouchOnly", true, {0, 0}, {1, 0}, true, {2, 0}, {1, 0}, false},
        OverlapCase{"BoxesOverlap", false, {0, 0}, {2, 2}, false, {1.5f, 1.5f}, {2, 2}, true},
        OverlapCase{"BoxesApartInY", false, {0, 0}, {2, 2}, false, {0, 2.5f}, {2, 2}, false},
        OverlapCase{"CircleNearBoxCorner", true, {1.6f, 1.6f}, {0.5f, 0}, false, {0, 0}, {2, 2}, false},
        OverlapCase{"CircleOnBoxCorner", true, {1.3f, 1.3f}, {0.5f, 0}, false, {0, 0}, {2, 2}, true},
        OverlapCase{"CircleInsideBox", true, {0, 0}, {0.2f, 0}, false, {0, 0}, {4, 4}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ShapesGrowWithScaleAndFollowTheirOffset) {
    auto* a = Body<CircleCollider2D>("A", {0, 0}, {0, 0}, true);
    auto* b = Body<BoxCollider2D>("B", {3, 0}, {0, 0}, false);
    // At first the circle ends at 0.5 and the box starts at 2.5, so nothing is heard.
    world.RunFrame();
    EXPECT_TRUE(Of("A").empty());
    b->transform()->SetLocalScale({3, 1, 1});  // the box now reaches from 1.5 to 4.5
    a->SetOffset({1.2f, 0});                   // and the circle from 0.7 to 1.7
    world.RunFrame();
    ASSERT_EQ(Of("A").size(), 1u);
    EXPECT_EQ(Of("A")[0].what, "enter");
}

TEST_F(PhysicsTest, CollidersThatAreNoTriggersOrShareABodyStaySilent) {
    Body<CircleCollider2D>("A", {0, 0}, {0, 0}, false);
    Body<CircleCollider2D>("B", {0.5f, 0}, {0, 0}, false);
    // A trigger on A's body: it overlaps A and B, but only B may hear it.
    auto* part = GameObject::Create("Part", GameObject::Find("A"));
    // Part gets no Rigidbody2D of its own, so its collider belongs to the body of its parent A.
    part->AddComponent<CircleCollider2D>()->SetTrigger(true);
    part->AddComponent<TriggerLog>()->heard = &heard;
    world.RunFrames(3);
    for (auto& h : heard) {
        // Compares two truth values: B hears about Part and nothing else, and nobody but B hears
        // about Part. Entries such as A hearing B make both sides false and pass.
        EXPECT_EQ(h.self == "B", h.other == "Part") << h.self << " heard " << h.other;
        EXPECT_NE(h.other, "A") << "A is no trigger, and its own part never triggers it";
    }
    EXPECT_EQ(Of("B").size(), 3u) << "an enter and two stays";
    EXPECT_EQ(Of("Part").size(), 3u);
    EXPECT_EQ(Of("A").size(), 3u) << "the body's object hears what its part hears";
}

TEST_F(PhysicsTest, DisablingOrDestroyingAColliderExitsItsTriggersAtOnce) {
    auto* zone = Body<BoxCollider2D>("Zone", {0, 0}, {0, 0}, true);
    auto* gem = Body<CircleCollider2D>("Gem", {0, 0}, {0, 0}, false);
    auto* coin = Body<CircleCollider2D>("Coin", {0.2f, 0}, {0, 0}, false);
    world.RunFrame();
    ASSERT_EQ(Of("Zone").size(), 2u);

    // No frame runs between this call and the checks, so the exit has to be sent from inside
    // SetEnabled.
    gem->SetEnabled(false);
    ASSERT_FALSE(Of("Zone").empty());
    EXPECT_EQ(Of("Zone").back().what, "exit");
    EXPECT_EQ(Of("Zone").back().other, "Gem");

    // Here a frame is run before the exit is checked. From then on coin points to a destroyed
    // collider and must not be used, whereas gem is only disabled and can still be passed to
    // IsTouching below.
    Destroy(coin->gameObject());
    world.RunFrame();
    EXPECT_EQ(Of("Zone").back().what, "exit");
    EXPECT_EQ(Of("Zone").back().other, "Coin");
    const auto before = heard.size();
    world.RunFrames(3);
    EXPECT_EQ(heard.size(), before) << "nothing overlaps the zone any more";
    EXPECT_FALSE(Physics2DSystem::Of(world).IsTouching(*zone, *gem));
}

TEST_F(PhysicsTest, ListenerThatThrowsIsLoggedAndTheEventStillReachesOthers) {
    auto* a = Body<CircleCollider2D>("A", {0, 0}, {0, 0}, true);
    Body<CircleCollider2D>("B", {0.1f, 0}, {0, 0}, false);
    int entered = 0;
    // This subscriber throws on purpose. The error has to end up in the log with the event and
    // object name, while A's own listener and B still get their enter.
    a->Own(a->OnTriggerEnter2D().Subscribe([&](Collider2D*) {
        ++entered;
        throw std::runtime_error("boom");
    }));
    // Has to exist before the frame runs, so that it catches the error logged during it.
    LogCapture log;
    world.RunFrame();
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(log.ContainsError("OnTriggerEnter2D of 'A': boom"));
    EXPECT_EQ(Of("A").size(), 1u);
    EXPECT_EQ(Of("B").size(), 1u);
}

TEST_F(PhysicsTest, BodiesMoveByVelocityGravityOrTargetOnlyInFixedSteps) {
    Physics2DSystem::Of(world).SetGravity({0, -10});
    // All three bodies start at the origin with the same velocity, so differences in where they
    // end come from the body type alone.
    auto make = [](const char* name, RigidbodyType2D type) {
        auto* body = GameObject::Create(name)->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        body->SetVelocity({1, 0});
        return body;
    };
    auto* falling = make("Falling", RigidbodyType2D::Dynamic);
    auto* gliding = make("Gliding", RigidbodyType2D::Kinematic);
    auto* fixed = make("Fixed", RigidbodyType2D::Static);
    world.RunSeconds(1);  // 50 steps
    EXPECT_NEAR(gliding->position().x, 1, 1e-3);
    EXPECT_NEAR(gliding->position().y, 0, 1e-6);
    EXPECT_NEAR(falling->position().x, 1, 1e-3);
    EXPECT_NEAR(falling->velocity().y, -10, 1e-3);
    // The velocity is updated before the position, so step k moves the body by -10 * 0.02 * k *
    // 0.02. Over 50 steps k adds up to 1275, which gives -5.1. Moving first and updating the
    // velocity afterwards would give -4.9, well outside the tolerance.
    EXPECT_NEAR(falling->position().y, -10 * 0.02 * 0.02 * (50 * 51 / 2), 1e-2) << "semi-implicit Euler";
    // A static body ignores both its velocity and gravity.
    EXPECT_EQ(fixed->position(), Vector2(0, 0));

    gliding->MovePosition({5, 5});
    EXPECT_NEAR(gliding->position().x, 1, 1e-3) << "a move waits for the next fixed step";
    world.RunFrame();
    // The step that carries out the move lands exactly on the target and adds no velocity. The
    // step after it adds 1 * 0.02 again, hence 5.02.
    EXPECT_EQ(gliding->position(), Vector2(5, 5));
    world.RunFrame();
    EXPECT_NEAR(gliding->position().x, 5.02f, 1e-4) << "then the velocity moves it again";
}

}  // namespace
