/*
 * Follows objects and behaviours from creation through activation, frames and reparenting to
 * destruction. Recorder components write their calls as "label.Call" lines to a shared transcript,
 * and tests clear it between steps so that a comparison covers one step only. Creation calls come
 * at once, or at the end of a BuildScope; Start and the per-frame calls need RunFrame; Destroy
 * marks its target at once but removes it at the end of a frame. Exceptions thrown inside
 * behaviour calls are looked for in a LogCapture made beforehand.
 */
#include <gtest/gtest.h>

#include "Transcript.h"

using namespace engine;
using enginetest::Recorder;
using enginetest::Transcript;
using Lines = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
protected:
    // Empties the transcript that earlier tests of the same program also wrote to.
    void SetUp() override { Transcript().clear(); }
    World world;
};

TEST_F(Lifecycle, BuiltTreeGetsCreationCallsParentsFirstAfterTheWholeTreeExists) {
    GameObject* inactive = nullptr;
    {
        World::BuildScope scope;
        auto* root = GameObject::Create("Root");
        root->AddComponent<Recorder>("root");
        auto* child = GameObject::Create("Child", root);
        child->AddComponent<Recorder>("child");
        inactive = GameObject::Create("Later", root);
        // Set inactive before it gets its component, so "later" is missing from the calls at the
        // end of the scope and wakes only when activated.
        inactive->SetActive(false);
        inactive->AddComponent<Recorder>("later");
        // Added after the child's component, which makes the two orders differ: creation calls and
        // Start go root, root2, child by hierarchy, while Update and LateUpdate go root, child,
        // root2 by creation.
        root->AddComponent<Recorder>("root2");
        EXPECT_TRUE(Transcript().empty()) << "no call before the tree is complete";
    }
    EXPECT_EQ(Transcript(), (Lines{"root.Awake", "root.OnEnable", "root2.Awake", "root2.OnEnable", "child.Awake",
                                   "child.OnEnable"}))
        << "a parent's behaviours, in the order they were added, before its children's";
    Transcript().clear();
    world.RunFrame();
    EXPECT_EQ(Transcript(), (Lines{"root.Start", "root2.Start", "child.Start", "root.Update", "child.Update",
                                   "root2.Update", "root.LateUpdate", "child.LateUpdate", "root2.LateUpdate"}))
        << "Start follows the creation calls; per-frame calls follow creation order";

    Transcript().clear();
    inactive->SetActive(true);
    EXPECT_EQ(Transcript(), (Lines{"later.Awake", "later.OnEnable"}));
    Transcript().clear();
    world.RunFrame();
    // Only the first line is compared, because the Update and LateUpdate lines of the other
    // recorders follow. With at(), an empty transcript throws and fails the test.
    EXPECT_EQ(Transcript().at(0), "later.Start");
    Transcript().clear();
    inactive->SetActive(false);
    inactive->SetActive(true);
    EXPECT_EQ(Transcript(), (Lines{"later.OnDisable", "later.OnEnable"})) << "Awake runs only once";
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButIsNotEnabledOrUpdated) {
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    r->SetEnabled(false);
    // Awake and OnEnable already ran inside AddComponent, before the behaviour was disabled;
    // clearing leaves only what the frames do.
    Transcript().clear();
    world.RunFrames(2);
    EXPECT_TRUE(Transcript().empty());
    r->SetEnabled(true);
    world.RunFrame();
    // Start was still owed, since no frame had run while the behaviour was enabled. It follows the
    // new OnEnable, and Awake is not repeated.
    EXPECT_EQ(Transcript(), (Lines{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameChildrenFirst) {
    auto* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>("p");
    auto* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>("c");
    Ref<GameObject> ref(parent);
    Ref<Recorder> childRef(child->GetComponent<Recorder>());
    // Gets Start and a first round of per-frame calls out of the way, so the later comparison
    // would show any further Update.
    world.RunFrame();
    Transcript().clear();

    Destroy(parent);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    EXPECT_TRUE(parent->IsDestroyPending());
    // Only destroy calls are left in this frame. The child goes completely, OnDisable and
    // OnDestroy, before the parent's OnDisable.
    world.RunFrame();
    EXPECT_EQ(Transcript(), (Lines{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}))
        << "an object queued for destruction gets no further per-frame calls";
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    // A dead Ref throws on access instead of reading freed memory. The child's component was never
    // destroyed by name; it went with the parent's tree.
    EXPECT_THROW((void)childRef->label, DeadReferenceError);
    EXPECT_EQ(world.Roots().size(), 0u);
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    Ref<Recorder> ref(r);
    // Queued before the first frame, so the behaviour ends without Start or Update while its
    // object lives on.
    Destroy(r);
    world.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Transcript(), (Lines{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, InstanceIdsAreUniqueAcrossObjectsAndComponents) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* r = a->AddComponent<Recorder>();
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_NE(a->GetInstanceID(), r->GetInstanceID());
    // The transform has an id of its own too, distinct from that of the other component on the
    // same object.
    EXPECT_NE(a->transform()->GetInstanceID(), r->GetInstanceID());
}

// Spawns in its first Update only; the counter keeps the second frame from adding another recorder
// to the transcript.
struct SpawnsInUpdate : Behaviour {
    int frames = 0;
    void Update() override {
        if (frames++ == 0) GameObject::Create("Spawned")->AddComponent<Recorder>("s");
    }
};

TEST_F(Lifecycle, BehaviourMadeDuringUpdateStartsOnTheNextFrame) {
    GameObject::Create("Spawner")->AddComponent<SpawnsInUpdate>();
    world.RunFrame();
    // Awake and OnEnable come at once in the middle of Update, but the newcomer joins neither the
    // rest of that Update pass nor the LateUpdate of the same frame.
    EXPECT_EQ(Transcript(), (Lines{"s.Awake", "s.OnEnable"}));
    Transcript().clear();
    world.RunFrame();
    EXPECT_EQ(Transcript(), (Lines{"s.Start", "s.Update", "s.LateUpdate"}));
}

struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    // Made before the recorder, so it throws earlier in the same Update pass; the recorder's
    // Update then shows that the pass continued.
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("R")->AddComponent<Recorder>("r");
    Transcript().clear();
    world.RunFrame();
    EXPECT_TRUE(log.ContainsError("Exception in Update of 'T': boom"));
    EXPECT_EQ(Transcript(), (Lines{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, HierarchyPathsAndFinding) {
    auto* canvas = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel", canvas);
    auto* button = GameObject::Create("Button", panel);
    button->AddComponent<Recorder>("b");
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    // This path is relative to canvas, whereas Find takes one that starts at a root.
    EXPECT_EQ(canvas->FindChild("Panel/Button"), button);
    EXPECT_EQ(button->Path(), "Canvas/Panel/Button");
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), button->GetComponent<Recorder>());
    // Hides the button as well: it counts as inactive through its parent although its own flag was
    // not touched.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    // Passing true includes inactive objects in the search.
    EXPECT_NE(world.FindObjectOfType<Recorder>(true), nullptr);
    // Away from the inactive panel the button is active again, so Find reaches it under its new
    // path.
    button->SetParent(canvas);
    EXPECT_EQ(GameObject::Find("Canvas/Button"), button);
    // The button is now a child of canvas, so this would close a loop in the hierarchy.
    EXPECT_THROW(canvas->SetParent(button), std::logic_error);
}

TEST_F(Lifecycle, WorldPositionStaysWhenReparented) {
    auto* a = GameObject::Create("A");
    a->transform()->SetLocalPosition({10, 0, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    auto* b = GameObject::Create("B");
    b->transform()->SetLocalPosition({4, 6, 0});
    // Keeping the world position means recomputing the local one through A's offset and scale: x
    // becomes (4 - 10) / 2 = -3.
    b->SetParent(a, true);
    EXPECT_NEAR(b->transform()->position().x, 4, 1e-4);
    EXPECT_NEAR(b->transform()->position().y, 6, 1e-4);
    EXPECT_NEAR(b->transform()->localPosition().x, -3, 1e-4);
}

namespace {
// Runs until its host is gone, so a count above 0 would give away a coroutine that was started and
// resumed.
Coroutine EveryFrame(int& count) {
    while (true) {
        co_await NextFrame();
        count++;
    }
}
// Leaves two traces if it is ever woken: a transcript line at once, and a count that grows with
// each frame.
struct LoopsFromAwake : Behaviour {
    int* count = nullptr;
    explicit LoopsFromAwake(int* c) : count(c) {}
    void Awake() override {
        Transcript().push_back("late.Awake");
        StartCoroutine(EveryFrame(*count));
    }
};
// Adds a component to its own object, or a child under it, while it is being destroyed.
struct BuildsWhileDying : Behaviour {
    bool child = false;
    int* count = nullptr;
    BuildsWhileDying(bool c, int* n) : child(c), count(n) {}
    void OnDestroy() override {
        GameObject* target = child ? GameObject::Create("LateChild", gameObject()) : gameObject();
        target->AddComponent<LoopsFromAwake>(count);
    }
};
}  // namespace

// Tries both places for the late part, the dying object itself and a new child under it. The part
// is made inside OnDestroy, so waking it would start a coroutine on a host that is about to
// vanish.
TEST_F(Lifecycle, PartsAddedToADyingObjectDieWithItWithoutCalls) {
    for (bool child : {false, true}) {
        Transcript().clear();
        int count = 0;
        auto* go = GameObject::Create("Dying");
        go->AddComponent<BuildsWhileDying>(child, &count);
        Destroy(go);
        // The first frame carries out the destroy; the other two would let a surviving coroutine
        // raise count.
        world.RunFrames(3);
        EXPECT_TRUE(world.Roots().empty());
        EXPECT_EQ(count, 0) << "no coroutine outlives the object it was started on";
        EXPECT_TRUE(Transcript().empty()) << "a part added to a dying object gets no creation calls";
        EXPECT_EQ(world.coroutines().RunningCount(), 0u);
    }
}

namespace {
// Moves its first child out to the roots while it is being destroyed.
struct FreesChildWhileDying : Behaviour {
    // Children get their OnDestroy before the parent, yet are still attached here, so GetChild(0)
    // finds one. SetParent then throws because that child is dying too.
    void OnDestroy() override { gameObject()->GetChild(0)->SetParent(nullptr); }
};
}  // namespace

TEST_F(Lifecycle, ObjectsQueuedForDestructionCannotBeReparentedNorTakeNewChildren) {
    auto* parent = GameObject::Create("Parent");
    parent->AddComponent<FreesChildWhileDying>();
    auto* child = GameObject::Create("Child", parent);
    child->AddComponent<Recorder>("c");
    Ref<GameObject> childRef(child);
    LogCapture log;
    Destroy(parent);
    world.RunFrame();
    // The exception from SetParent ends up in the log, not in the test, and the destruction of the
    // tree still completes.
    EXPECT_TRUE(log.ContainsError("Exception in OnDestroy of 'Parent'"));
    EXPECT_TRUE(log.ContainsError("queued for destruction"));
    EXPECT_FALSE(childRef) << "the child dies with its parent instead of staying a dying root";
    EXPECT_TRUE(world.Roots().empty());
    // Exactly one: the failed move must neither repeat nor lose the child's destroy call.
    EXPECT_EQ(std::count(Transcript().begin(), Transcript().end(), "c.OnDestroy"), 1);

    auto* dying = GameObject::Create("Dying");
    auto* home = GameObject::Create("Home");
    auto* mover = GameObject::Create("Mover", home);
    // Both moves below are refused although no frame has run, since Destroy marks the object at
    // once. A refused move leaves the old parent in place.
    Destroy(dying);
    EXPECT_THROW(mover->SetParent(dying), std::logic_error) << "a dying parent takes no new child";
    EXPECT_EQ(mover->parent(), home);
    EXPECT_THROW(dying->SetParent(home), std::logic_error);
    EXPECT_EQ(dying->parent(), nullptr);
    world.RunFrame();
    EXPECT_EQ(world.Roots(), (std::vector<GameObject*>{home}));
}

TEST_F(Lifecycle, AnObjectIsDyingFromDestroyOnForItselfItsPartsAndItsSubtree) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent);
    auto* recorder = child->AddComponent<Recorder>("c");
    auto* other = GameObject::Create("Other");
    // Kept as base pointers so that objects, a transform and a behaviour answer the same question.
    // No frame runs in this test, so the pointers stay valid after Destroy.
    const std::vector<Object*> tree{parent, parent->transform(), child, recorder};
    for (auto* o : tree) EXPECT_FALSE(o->IsDying());
    Destroy(recorder);
    EXPECT_TRUE(recorder->IsDying()) << "a component queued alone";
    // Dying spreads down to parts and children, not up from a component to its object.
    EXPECT_FALSE(child->IsDying());
    Destroy(parent);
    for (auto* o : tree) EXPECT_TRUE(o->IsDying());
    EXPECT_FALSE(other->IsDying());
    EXPECT_FALSE(other->transform()->IsDying());
}

// Ten steps are mixed so that the order of adding differs from the hierarchy. At the end the roots
// are N1, Old, N2 and Old's children are OldB, OldA, OldC, which puts "oldB" before "c", the
// component under OldA.
TEST_F(Lifecycle, CreationCallsOfABuildFollowTheHierarchyAlsoAcrossOldObjectsAndMovedRoots) {
    auto* old = GameObject::Create("Old");
    auto* oldA = GameObject::Create("OldA", old);
    auto* oldB = GameObject::Create("OldB", old);
    GameObject::Create("OldC", old);
    {
        World::BuildScope scope;
        auto* n1 = GameObject::Create("N1");
        n1->AddComponent<Recorder>("n1");
        // The object existed before the scope, but a component added to it now waits for the end
        // of the build like the new objects' components.
        oldB->AddComponent<Recorder>("oldB");
        GameObject::Create("C", oldA)->AddComponent<Recorder>("c");
        GameObject::Create("N2")->AddComponent<Recorder>("n2");
        // Added after "oldB" and "c", yet called before both, because their objects are below Old.
        old->AddComponent<Recorder>("old");
        GameObject::Create("N1Kid", n1)->AddComponent<Recorder>("n1kid");
        // Reordering after the components were added still counts: the order of the calls is
        // settled when the scope ends.
        n1->SetSiblingIndex(0);
        oldB->SetSiblingIndex(0);
    }
    EXPECT_EQ(Transcript(), (Lines{"n1.Awake", "n1.OnEnable", "n1kid.Awake", "n1kid.OnEnable", "old.Awake",
                                   "old.OnEnable", "oldB.Awake", "oldB.OnEnable", "c.Awake", "c.OnEnable", "n2.Awake",
                                   "n2.OnEnable"}))
        << "roots in their order at the end of the build (N1 moved first), each tree parents first, siblings in order";
}

TEST_F(Lifecycle, SetParentKeepsTheWorldPlacementByDefaultAndTheLocalOneWhenAsked) {
    // The board sits at (10, 20), turned 90 degrees and twice as large: a point (x, y) on it is at
    // (10 - 2y, 20 + 2x) in the world.
    auto* board = GameObject::Create("Board");
    board->transform()->SetLocalPosition({10, 20, 0});
    board->transform()->SetLocalRotation(90);
    board->transform()->SetLocalScale({2, 2, 1});
    struct Placement {
        Vector3 position;
        float rotation;
        float scale;
    };
    // Covers both directions of the move, each with the world and with the local placement kept.
    struct Case {
        const char* name;
        bool fromBoard;     // the card starts on the board and moves to the roots, else the other way
        bool keepLocal;     // SetParent(parent, false)
        Placement local;    // before the move
        Placement world;    // expected afterwards
    };
    // With local kept, (4, 6) on the board is (10 - 12, 20 + 8) = (-2, 28), turned 30 + 90 = 120
    // and scaled 3 * 2 = 6. Off the board with world kept, (1, -3) was at (10 + 6, 20 + 2) = (16,
    // 22), turned -60 + 90 = 30 and scaled 1.5 * 2 = 3.
    const Case cases[] = {
        {"onto the board, world kept", false, false, {{4, 6, 0}, 30, 3}, {{4, 6, 0}, 30, 3}},
        {"onto the board, local kept", false, true, {{4, 6, 0}, 30, 3}, {{-2, 28, 0}, 120, 6}},
        {"off the board, world kept", true, false, {{1, -3, 0}, -60, 1.5f}, {{16, 22, 0}, 30, 3}},
        {"off the board, local kept", true, true, {{1, -3, 0}, -60, 1.5f}, {{1, -3, 0}, -60, 1.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* card = GameObject::Create("Card", c.fromBoard ? board : nullptr);
        auto* t = card->transform();
        t->SetLocalPosition(c.local.position);
        t->SetLocalRotation(c.local.rotation);
        t->SetLocalScale({c.local.scale, c.local.scale, 1});
        GameObject* target = c.fromBoard ? nullptr : board;
        // The other branch leaves the second argument out, so it is the default itself that is
        // tested there.
        if (c.keepLocal) card->SetParent(target, false);
        else card->SetParent(target);
        EXPECT_EQ(card->parent(), target);
        EXPECT_NEAR(t->position().x, c.world.position.x, 1e-4);
        EXPECT_NEAR(t->position().y, c.world.position.y, 1e-4);
        EXPECT_NEAR(t->rotation(), c.world.rotation, 1e-4);
        // The scale in the world, parents included; the local scale alone would not show the
        // board's factor of 2.
        EXPECT_NEAR(t->lossyScale().x, c.world.scale, 1e-4);
        EXPECT_NEAR(t->lossyScale().y, c.world.scale, 1e-4);
    }
}
