// The scene toolkit: movers, the random wanderer, followers, triggers, generators, randomisers, actor
// filters and the command queue, on the manual clock (frames of 0.1 s).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "framework/objects/scene/AbstractGenerator.h"
#include "framework/objects/scene/AbstractObjectFollow.h"
#include "framework/objects/scene/AbstractTrigger.h"
#include "framework/objects/scene/ActorCommander.h"
#include "framework/objects/scene/ActorsFilters.h"
#include "framework/objects/scene/InvokeActionCommand.h"
#include "framework/objects/scene/ItemTrigger2D.h"
#include "framework/objects/scene/MoveRandomInFrame.h"
#include "framework/objects/scene/MoveToCommand.h"
#include "framework/objects/scene/RandomGameObjectsActiveSetter.h"
#include "framework/objects/scene/RandomizeImageColorPerFrame.h"
#include "framework/objects/scene/RectTransformMovable.h"
#include "framework/objects/scene/RigidBodyMovable2D.h"
#include "framework/objects/scene/TransformMovable2D.h"

namespace {
using namespace framework;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The random source is shared by the process, so it is put back after each test.
class SceneToolkitTest : public ::testing::Test {
protected:
    SceneToolkitTest() : world(std::make_unique<engine::ManualClock>(0.1)) {}
    ~SceneToolkitTest() override { engine::Random::ResetSource(); }
    engine::World world;
};

// The smallest actor the toolkit accepts: damage is ignored, and Kill marks it dead before raising
// the event, so a listener already sees IsDead as true.
struct Actor : engine::Behaviour, IActor {
    bool dead = false;
    Vector3 Position() const override { return transform()->position(); }
    engine::EventView<> OnKilled() override { return engine::EventView<>(onKilled); }
    bool IsDead() const override { return dead; }
    void TakeDamage(float) override {}
    void Kill() override {
        dead = true;
        onKilled.Invoke();
    }

private:
    engine::Event<> onKilled;
};

Actor* MakeActor(const std::string& name, Vector3 at) {
    auto* a = GameObject::Create(name)->AddComponent<Actor>();
    a->transform()->SetPosition(at);
    return a;
}

TEST_F(SceneToolkitTest, EveryMoverImplementsEveryStep) {
    auto* plain = GameObject::Create("Plain")->AddComponent<TransformMovable2D>();
    auto* rect = GameObject::CreateWith<engine::RectTransform>("Rect")->AddComponent<RectTransformMovable>();
    // Both movers go through the same calls by their common base. Each starts again at the origin,
    // so the expected positions hold for either one.
    for (AbstractMovalbe2D* m : std::vector<AbstractMovalbe2D*>{plain, rect}) {
        m->transform()->SetPosition({0, 0, 0});
        m->MoveDirection({1, 0}, 3);
        EXPECT_EQ(m->Position(), Vector2(3, 0));
        // The distance is the longest step allowed: from (3, 0) towards (3, 10) a step of 4 ends
        // at (3, 4).
        m->MoveToward({3, 10}, 4);
        EXPECT_EQ(m->Position(), Vector2(3, 4));
        m->MoveToward({3, 5}, 4);  // within reach: lands on it
        EXPECT_EQ(m->Position(), Vector2(3, 5));
        // Left counts as positive, so 90 left and 30 right leave 60 degrees.
        m->TurnLeft(90);
        m->TurnRight(30);
        EXPECT_FLOAT_EQ(m->transform()->localRotation(), 60);
        // Turning back to 0 degrees lines up the forward axis with the world. Two forward and one
        // back then add 1 to (3, 5), on x for one mover and on y for the other.
        m->TurnRight(60);
        m->MoveForward(2);
        m->MoveBack(1);
    }
    EXPECT_EQ(plain->Position(), Vector2(4, 5));  // forwards is its right axis
    EXPECT_EQ(rect->Position(), Vector2(3, 6));   // forwards is its up axis

    auto* bodyGo = GameObject::Create("Body");
    auto* body = bodyGo->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* mover = bodyGo->AddComponent<RigidBodyMovable2D>();
    mover->SetRigidbody(body);
    mover->MoveForward(2);
    // A move on the body shows in its position after a frame has run, so each step here is
    // followed by one before it is read.
    world.RunFrame();
    EXPECT_EQ(mover->Position(), Vector2(0, 2));
    mover->MoveBack(1);
    world.RunFrame();
    // The step back left the body at (0, 1), so 3 units towards (5, 1) end at (3, 1).
    mover->MoveToward({5, 1}, 3);
    world.RunFrame();
    EXPECT_EQ(mover->Position(), Vector2(3, 1));
    mover->MoveDirection({1, 0}, 2);
    // For a body, MoveDirection sets a velocity instead of a position, so it can be read at once:
    // direction (1, 0) times 2.
    EXPECT_EQ(body->velocity(), Vector2(2, 0));
}

TEST_F(SceneToolkitTest, WandererLeftOfItsFrameTurnsLeftForTwoSecondsThenChoosesAgain) {
    GameObject* go = nullptr;
    RectTransformMovable* mover = nullptr;
    MoveRandomInFrame* wanderer = nullptr;
    {
        engine::World::BuildScope scope;  // wired before the creation calls, as a scene builder does
        go = GameObject::CreateWith<engine::RectTransform>("Bug");
        go->transform()->SetPosition({-50, 0, 0});
        mover = go->AddComponent<RectTransformMovable>();
        wanderer = go->AddComponent<MoveRandomInFrame>();
        // Both ends of the two speed ranges are equal, so the random draws are fixed at 10 for
        // moving and 45 for turning. The start at x = -50 lies left of the 0 to 100 frame.
        wanderer->Configure(mover, {10, 10}, {45, 45}, {0, 100}, {0, 100});
    }
    // This pointer is read again after the leg has changed, so the wanderer has to refill the same
    // data object rather than replace it.
    const auto* data = wanderer->Data();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->turnDirection, MoveRandomBehaviours::TurnDirections::Left);
    EXPECT_EQ(data->moveDirection, MoveRandomBehaviours::MoveDirections::Forward);
    EXPECT_FLOAT_EQ(data->CurrentMoveSpeed(), 10);
    // 19 frames are 1.9 s of a 2 s leg: the turn is 45 * 1.9 = 85.5 degrees and a little time is
    // left. The tolerance covers the rounding of 19 added steps.
    world.RunFrames(19);
    EXPECT_NEAR(mover->transform()->localRotation(), 45 * 1.9f, 1e-3);
    EXPECT_GT(data->durationMove, 0);
    // The leg ends at 2 s; the new leg starts at once with a full two seconds.
    go->transform()->SetPosition({500, 50, 0});  // now right of the frame
    // The twentieth frame completes the 2 s. The object has to be moved before it, because the new
    // leg picks its turn from the position at that moment.
    world.RunFrame();
    EXPECT_FLOAT_EQ(data->durationMove, 2);
    EXPECT_EQ(data->turnDirection, MoveRandomBehaviours::TurnDirections::Right);
}

TEST_F(SceneToolkitTest, FollowerStepsEachAxisByItsSpeed) {
    auto* target = MakeActor("Target", {5, -2, 0});
    auto* follower = GameObject::Create("Camera")->AddComponent<CameraFollow>();
    // With y switched off the follower must stay at 0 although the target is at -2.
    follower->followY.follow = false;
    // With no target set, TryFollow reports false instead of throwing.
    EXPECT_FALSE(follower->TryFollow());
    follower->StartFollow(target);
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        world.RunFrame();
        xs.push_back(follower->transform()->position().x);
    }
    // The follower moves 1 unit a frame towards x = 5 and then stays there, so the sixth value
    // repeats the fifth instead of overshooting.
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 4, 5, 5}));
    EXPECT_EQ(follower->transform()->position().y, 0);  // not followed
    follower->StopFollow();
    EXPECT_FALSE(follower->TryFollow());
    // 7 is no named axis, and the call has to refuse it rather than fall through to one of them.
    EXPECT_THROW(follower->FollowCoord(static_cast<AbstractObjectFollow::Coord>(7), 0, 1),
                 std::invalid_argument);
}

// A position that is no engine object.
struct FixedPoint : IReadOnlyPosition {
    Vector3 Position() const override { return {1, 1, 0}; }
};

TEST_F(SceneToolkitTest, FollowerOfADestroyedActorStopsWhereItWas) {
    auto* target = MakeActor("Target", {5, 0, 0});
    auto* follower = GameObject::Create("Camera")->AddComponent<ObjectFollow>();
    FixedPoint point;
    EXPECT_THROW(follower->StartFollow(&point), std::invalid_argument);
    // The cast hands over a plain interface pointer, so the follower has to find the engine object
    // behind it to notice its destruction.
    follower->StartFollow(static_cast<IActor*>(target));  // through the actor's interface
    world.RunFrames(2);
    // The position is noted before the target goes. Three more frames must leave it exactly there,
    // with no jump to the origin and no read of the dead actor.
    const float reached = follower->transform()->position().x;
    EXPECT_GT(reached, 0);
    engine::Destroy(target->gameObject());
    world.RunFrames(3);
    EXPECT_EQ(follower->transform()->position().x, reached);
    EXPECT_FALSE(follower->TryFollow());
}

// An empty marker, used as the component type that the item trigger looks for.
struct Coin : engine::Behaviour {};

// Two triggers share one collider and filter differently: one by layer, the other by component.
// The floor has the layer but no Coin and the wall has a Coin but not the layer, so each trigger
// must list exactly one of them.
TEST_F(SceneToolkitTest, TriggersListOnlyWhatTheirCheckLetsIn) {
    auto* zoneGo = GameObject::Create("Zone");
    zoneGo->AddComponent<engine::CircleCollider2D>()->SetTrigger(true);
    auto* ground = zoneGo->AddComponent<GroundTrigger>();
    ground->_layers = {8};
    auto* coins = zoneGo->AddComponent<ItemTrigger2D<Coin>>();
    std::vector<std::string> heard;
    ground->Own(ground->OnTriggerEnter().Subscribe(
        [&](engine::Collider2D* c) { heard.push_back("enter " + c->gameObject()->name()); }));
    ground->Own(ground->OnTriggerExit().Subscribe(
        [&](engine::Collider2D* c) { heard.push_back("exit " + c->gameObject()->name()); }));
    int coinsIn = 0;
    coins->Own(coins->OnTriggerEnter().Subscribe([&](Coin*) { ++coinsIn; }));

    // Nothing here is given a position, so the three circles overlap where they are created.
    auto* floor = GameObject::Create("Floor");
    floor->AddComponent<engine::CircleCollider2D>();
    floor->SetLayer(8);
    auto* wall = GameObject::Create("Wall");  // layer 0: refused
    wall->AddComponent<engine::CircleCollider2D>();
    wall->AddComponent<Coin>();
    // The overlaps are found while a frame runs, so nothing is reported before this call.
    world.RunFrame();
    EXPECT_TRUE(ground->IsOnGround());
    EXPECT_EQ(ground->CollidersAtTrigger().size(), 1u);
    EXPECT_EQ(coinsIn, 1);
    // Switching an object off inside the zone has to count as leaving it, with an exit event, or
    // the ground would stay reported.
    floor->SetActive(false);
    world.RunFrame();
    EXPECT_FALSE(ground->IsOnGround());
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Floor", "exit Floor"}));
}

// The loop has no end of its own, so StopGenerate is what finishes it. The flag is set as the
// first step of the coroutine, and a second start is refused on the strength of it.
struct Spawner : AbstractCoroutineGenerator {
    int made = 0;
    engine::Coroutine GeneratingCor() override {
        SetIsGenerating(true);
        while (true) {
            ++made;
            co_await engine::WaitForSeconds(0.2f);
        }
    }
};

TEST_F(SceneToolkitTest, GeneratorRefusesASecondStart) {
    auto* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
    spawner->StopGenerate();  // never started: nothing happens
    spawner->StartGenerate();
    // No frame has run yet, so the generator has to count as running as soon as the first start
    // returns.
    EXPECT_THROW(spawner->StartGenerate(), std::logic_error);
    world.RunFrames(4);
    spawner->StopGenerate();
    world.RunFrames(4);
    // One is made at the start, then one each 0.2 s: at 0, 0.2 and 0.4 s that is three within four
    // frames. The four frames after the stop must add none.
    EXPECT_EQ(spawner->made, 3);
}

TEST_F(SceneToolkitTest, RandomisersSetTheDrawnNumberOfObjectsAndDriftTheColour) {
    for (int n : {0, 2, 3}) {
        auto* setter = GameObject::Create("Setter")->AddComponent<RandomGameObjectsActiveSetter>();
        std::vector<GameObject*> objects;
        for (int i = 0; i < 3; ++i) objects.push_back(GameObject::Create("Tree"));
        engine::World::BuildScope scope;
        setter->_state = false;
        // Equal ends fix the drawn number at n, which covers none, some and all of the three
        // objects.
        setter->_range = {n, n};
        for (auto* o : objects) setter->_gameObjects.emplace_back(o);
        // The component was added before its fields were filled, so Awake is called by hand to
        // make it draw with them.
        setter->Awake();
        int off = 0;
        // The state is false, so the drawn objects are the ones switched off, and those are
        // counted.
        for (auto* o : objects) off += o->activeSelf() ? 0 : 1;
        EXPECT_EQ(off, n);
    }
    auto* img = GameObject::CreateWith<engine::RectTransform>("Sky")->AddComponent<engine::Image>();
    img->SetColor({0, 0, 0, 1});
    auto* drift = img->gameObject()->AddComponent<RandomizeImageColorPerFrame>();
    drift->_img = img;
    // The same colour at both ends of the range makes the random target plain white.
    drift->_colorFrom = drift->_colorTo = {1, 1, 1, 1};
    drift->_colorSpeedChagnge = 1;
    world.RunFrames(3);
    EXPECT_EQ(drift->Target(), engine::Color(1, 1, 1, 1));
    // Speed 1 over a 0.1 s frame covers a tenth of the distance still left, so after three frames
    // 0.9 * 0.9 * 0.9 = 0.729 remains and red is 0.271.
    EXPECT_NEAR(img->color().r, 1 - 0.9f * 0.9f * 0.9f, 1e-5);  // a tenth of the way each frame
}

TEST_F(SceneToolkitTest, ActorFilters) {
    auto* a = MakeActor("A", {0, 0, 0});
    auto* b = MakeActor("B", {3, 4, 0});
    auto* c = MakeActor("C", {-3, 4, 0});
    auto actors = Sequence<IActor*>::From({a, b, c});
    // The actors b and c are exactly 5 away (a 3-4-5 triangle), so the limit itself counts as
    // inside.
    EXPECT_EQ(ActorsFilters::FilterByDistance(actors, {0, 0, 0}, 5).ToVector(),
              (std::vector<IActor*>{a, b, c}));
    // Measured from (3, 0), a is 3 away, b is 4 and c about 7.2, so c drops out.
    EXPECT_EQ(ActorsFilters::FilterByDistance(actors, {3, 0, 0}, 4).ToVector(), (std::vector<IActor*>{a, b}));
    // The actor a stands at x = 0, exactly on the limit, and stays in.
    EXPECT_EQ(ActorsFilters::FilterByMinX(actors, 0).ToVector(), (std::vector<IActor*>{a, b}));
    EXPECT_EQ(ActorsFilters::FindNearest(actors, {0, 4, 0}), b);  // b and c tie: the first
    // An empty sequence gives null, so a caller has to check the result before using it.
    EXPECT_EQ(ActorsFilters::FindNearest(Sequence<IActor*>(), {0, 0, 0}), nullptr);
}

TEST_F(SceneToolkitTest, CommandQueueRunsInOrderAndRefusesWhatCanNotComplete) {
    ActorCommander commander;
    // Starting with nothing queued is an error, not a silent success.
    EXPECT_THROW(commander.DoCommads(), std::logic_error);
    std::vector<int> order;
    commander.SetCommands({std::make_shared<InvokeActionCommand>([&] { order.push_back(1); }),
                           std::make_shared<InvokeActionCommand>([&] { order.push_back(2); })});
    // These commands complete at once, so the whole queue has run when the call returns and no
    // frame is needed.
    commander.DoCommads();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(commander.IsWorking());

    auto* actor = MakeActor("Walker", {0, 0, 0});
    // Without a mover the walk could not finish and would block the queue, so it is refused when
    // queued and not when run.
    EXPECT_THROW(commander.SetCommands({std::make_shared<MoveToCommand>(actor, Vector2(1, 1))}),
                 std::invalid_argument);

    auto* mover = actor->gameObject()->AddComponent<TransformMovable2D>();
    // At speed 10 a frame of 0.1 s covers 1 unit, so the 3 units take the three frames run below.
    commander.SetCommands({std::make_shared<MoveToCommand>(actor, Vector2(0, 3), mover, 10.f),
                           std::make_shared<InvokeActionCommand>([&] { order.push_back(3); })});
    world.RunFrame();
    commander.DoCommads();
    EXPECT_TRUE(commander.IsWorking());
    // A second start during the walk is refused, so a running queue can't be entered twice.
    EXPECT_THROW(commander.DoCommads(), std::logic_error);
    world.RunFrames(3);
    EXPECT_EQ(mover->Position(), Vector2(0, 3));
    EXPECT_FALSE(commander.IsWorking());
    // The third action waited for the walk to arrive, then ran without another call.
    EXPECT_EQ(order.back(), 3);
}

TEST_F(SceneToolkitTest, MoveCommandCompletesUnderAScaledAndTurnedParent) {
    // The world position read back under such a parent is not bit-exact, so arrival is the step that
    // reaches the target, not an exact equality.
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({0.3f, 7.1f, 0});
    parent->transform()->SetLocalScale({0.37f, 0.37f, 1});
    // An uneven scale and angle make the conversion between local and world position round, which
    // is the case under test.
    parent->transform()->SetLocalRotation(33.3f);
    auto* actor = MakeActor("Walker", {0, 0, 0});
    actor->gameObject()->SetParent(parent, false);
    auto* mover = actor->gameObject()->AddComponent<TransformMovable2D>();
    ActorCommander commander;
    commander.SetCommands({std::make_shared<MoveToCommand>(actor, Vector2(1.7f, 3.3f), mover, 10.f)});
    commander.DoCommads();
    // The walk is roughly 4 units at 1 unit a frame, so ten frames leave room to spare. An arrival
    // test by exact equality could keep the commander working past them.
    world.RunFrames(10);
    EXPECT_FALSE(commander.IsWorking());
    EXPECT_NEAR(mover->Position().x, 1.7f, 1e-4f);
    EXPECT_NEAR(mover->Position().y, 3.3f, 1e-4f);
}

TEST_F(SceneToolkitTest, WalkerDestroyedMidWalkEndsTheWorkAndLeavesTheRestQueued) {
    auto* actor = MakeActor("Walker", {0, 0, 0});
    auto* mover = actor->gameObject()->AddComponent<TransformMovable2D>();
    // The test keeps its own pointer to the walk so that it can still be questioned after the
    // commander is done with it. At 1 unit a frame the 30 units take 30 frames, so one frame
    // leaves it well under way.
    auto walk = std::make_shared<MoveToCommand>(actor, Vector2(0, 30), mover, 10.f);
    int completed = 0;
    // The counter is declared before the subscription, so it outlives the callback that refers to
    // it.
    engine::ScopedSubscription completion = walk->OnComplete().Subscribe([&] { ++completed; });
    std::vector<int> order;
    ActorCommander commander;
    commander.SetCommands({walk, std::make_shared<InvokeActionCommand>([&] { order.push_back(1); })});
    commander.DoCommads();
    world.RunFrame();
    EXPECT_EQ(walk->Actor().Get(), static_cast<IActor*>(actor));
    engine::Destroy(actor->gameObject());
    world.RunFrames(3);
    // The command's handle to the actor turns false once the actor is destroyed, and from then on
    // the walk reports that it can't complete.
    EXPECT_FALSE(walk->Actor());
    EXPECT_FALSE(walk->CanComplete());
    EXPECT_EQ(completed, 0);  // it never arrived
    // The commander goes idle without the completion event, since waiting for it would leave the
    // queue stuck for good.
    EXPECT_FALSE(commander.IsWorking());
    // The rest of the queue is kept but not run on its own: the caller has to start it again.
    EXPECT_TRUE(order.empty());
    commander.DoCommads();  // the rest of the queue runs on
    // The broken walk is gone from the queue, so this start goes straight to the action behind it.
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_FALSE(commander.IsWorking());
}

TEST_F(SceneToolkitTest, MoveCommandOnAnInactiveMoverFailsAndLeavesTheQueueIdle) {
    auto* actor = MakeActor("Walker", {0, 0, 0});
    auto* mover = actor->gameObject()->AddComponent<TransformMovable2D>();
    // The mover exists, so SetCommands accepts the walk; the failure comes when it is started on
    // an inactive object.
    actor->gameObject()->SetActive(false);
    ActorCommander commander;
    commander.SetCommands({std::make_shared<MoveToCommand>(actor, Vector2(0, 3), mover, 10.f)});
    EXPECT_THROW(commander.DoCommads(), std::logic_error);
    // The flag has to fall back when the start throws, or the next DoCommads would be refused as
    // already working.
    EXPECT_FALSE(commander.IsWorking());

    std::vector<int> order;
    // New commands replace the failed walk, as the call below runs the action without trying the
    // walk again.
    commander.SetCommands({std::make_shared<InvokeActionCommand>([&] { order.push_back(1); })});
    commander.DoCommads();
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_FALSE(commander.IsWorking());
}

}  // namespace
