// The steps of one frame in order, the frame step cap, timed destroys and sibling order.
#include <gtest/gtest.h>

#include "Transcript.h"

using namespace engine;
using enginetest::Recorder;
using enginetest::Transcript;
using Lines = std::vector<std::string>;

namespace {
// Writes to the same transcript as the recorders, so system, scene and behaviour lines end up in
// one common order.
void Note(std::string line) { Transcript().push_back(std::move(line)); }

// Notes every sample it gives: the clock advances once, at the start of the frame.
class NotingClock final : public IClock {
public:
    // Runs before the frame count goes up: in frame 2 frameCount() is still 1 here and the line
    // reads "clock 2". The result is a running total (0.02, 0.04 and so on), not the length of a
    // frame.
    double Sample() override {
        Note("clock " + std::to_string(Time::frameCount() + 1));
        return static_cast<double>(++_frames) * 0.02;  // one fixed step a frame
    }
    bool IsManual() const override { return true; }

private:
    std::int64_t _frames = 0;
};

// One line per hook, so the place of each hook among the behaviour calls can be read from the
// transcript.
struct NotingSystem : FrameSystem {
    void PlatformEvents() override { Note("system.PlatformEvents"); }
    void FixedStep() override { Note("system.FixedStep"); }
    void Poll() override { Note("system.Poll"); }
    void Render() override { Note("system.Render"); }
    void EndFrame() override { Note("system.EndFrame"); }
};

struct FixedRecorder : Recorder {
    using Recorder::Recorder;
    void FixedUpdate() override { Log("FixedUpdate"); }
};

// Leaves its line only after being resumed, so the position of "coroutine" marks the frame's
// coroutine pass.
Coroutine NoteNextFrame() {
    co_await NextFrame();
    Note("coroutine");
}

// The task counterpart of NoteNextFrame: its line marks where waiting tasks are resumed.
Task<> NoteNextFrameTask() {
    co_await YieldFrame();
    Note("task");
}
}  // namespace

// Frame 1 only brings "old" into its started state. Then one piece of work for each step is
// queued, the transcript is emptied, and frame 2 is compared as a whole list, so an extra, missing
// or moved call fails the test.
TEST(Frame, EveryStepOfAFrameRunsInItsPlace) {
    World world(std::make_unique<NotingClock>());
    world.AddSystem(std::make_shared<NotingSystem>());
    World::RegisterTemplate("FrameTest.Card", [](GameObject* parent) {
        auto* card = GameObject::Create("Card", parent);
        card->AddComponent<Recorder>("card");
        return card;
    });
    World::RegisterScene("FrameTest.Next", [] {
        Note("scene.builder");
        GameObject::Create("Next")->AddComponent<Recorder>("next");
    });
    auto* old = GameObject::Create("Old");
    auto* oldRecorder = old->AddComponent<FixedRecorder>("old");
    // Keeps the object through the scene load at the end of frame 2; otherwise its OnDisable and
    // OnDestroy would appear among the unload lines.
    DontDestroyOnLoad(old);
    EXPECT_EQ(Time::frameCount(), 0) << "set-up code runs before the first frame";
    world.RunFrame();
    EXPECT_EQ(Time::frameCount(), 1);

    // Between frames 1 and 2: something of every kind that frame 2 has to do.
    auto* fresh = GameObject::Create("Fresh");
    // Not started yet when frame 2 makes its fixed steps, so "new" gets Start and Update in that
    // frame but no FixedUpdate.
    fresh->AddComponent<FixedRecorder>("new");
    DontDestroyOnLoad(fresh);
    auto* victim = GameObject::Create("Victim");
    victim->AddComponent<Recorder>("victim");
    oldRecorder->StartCoroutine(NoteNextFrame());
    world.InvokeDelayed(nullptr, 0, [] { Note("delayed"); });
    // The card is made after the Start and Update steps, so it gets only its creation calls. It
    // belongs to the scene being left, and the load at the end of the same frame destroys it
    // again.
    world.InstantiateAsync("FrameTest.Card", nullptr, [](GameObject*) { Note("async"); });
    auto task = NoteNextFrameTask();
    // Queued before the frame begins: the victim gets no Start or Update, only OnDisable and
    // OnDestroy in the deferred destroys.
    Destroy(victim);
    // Only requests the load. The builder runs near the end of the next frame, after the deferred
    // destroys.
    world.LoadScene("FrameTest.Next");
    ScopedSubscription loaded = world.OnSceneLoaded().Subscribe([](const Scene& s) { Note("loaded " + s.name); });
    // Drops the lines of frame 1 and the creation calls made while setting up.
    Transcript().clear();

    world.RunFrame();
    EXPECT_EQ(Transcript(), (Lines{
                                "clock 2",                                    // 1. the clock
                                "system.PlatformEvents",                      // 2. platform events
                                "old.FixedUpdate", "system.FixedStep",        // 3. fixed steps (started only)
                                "new.Start", "old.Update", "new.Update",      // 4. Start, then Update
                                "coroutine", "delayed",                       // 5. coroutines, delayed actions,
                                "card.Awake", "card.OnEnable", "async",       //    async instantiations,
                                "system.Poll", "task",                        //    polls, tasks
                                "old.LateUpdate", "new.LateUpdate",           // 6. LateUpdate
                                "system.Render",                              // 7. render
                                "victim.OnDisable", "victim.OnDestroy",       // 8. deferred destroys,
                                "card.OnDisable", "card.OnDestroy",           //    the scene load: unload,
                                "scene.builder", "next.Awake", "next.OnEnable",  // build, creation calls,
                                "loaded FrameTest.Next",                      //    the loaded event
                                "system.EndFrame",                            // and the end of the frame
                            }));
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Frame, ALongRealFrameAdvancesGameTimeByTheCapAndTheFixedStepsFollow) {
    World world(std::make_unique<ManualClock>(0.1));
    struct Fixed : Behaviour {
        int steps = 0;
        void FixedUpdate() override { steps++; }
    };
    auto* fixed = GameObject::Create("Fixed")->AddComponent<Fixed>();
    // The 5 steps come from 0.1 / 0.02. They are made before Start in this frame, so the new
    // behaviour sees none of them.
    world.RunFrame();  // starts the behaviour: 0.1 s, 5 fixed steps
    EXPECT_EQ(fixed->steps, 0) << "fixed steps reach started behaviours only";
    world.RunFrame();
    ASSERT_EQ(fixed->steps, 5);
    const double before = Time::time();
    auto& clock = dynamic_cast<ManualClock&>(world.clock());
    // The skipped 4.9 s and the usual 0.1 s of the next frame add up to the 5 s expected of
    // unscaledDeltaTime.
    clock.Skip(4.9);  // the device slept: this frame lasts 5 s of real time
    world.RunFrame();
    const float cap = Time::maximumDeltaTime();
    EXPECT_EQ(cap, 1.f / 3.f);
    EXPECT_EQ(Time::deltaTime(), cap);
    EXPECT_EQ(Time::time(), before + static_cast<double>(cap)) << "game time moves by the cap, not by 5 s";
    EXPECT_EQ(Time::unscaledDeltaTime(), static_cast<float>(5.0));
    // 0.3333 / 0.02 is 16.67, so 16 whole steps run. The remainder is carried over: 0.0133 + 0.1
    // gives the 0.1133 s of the next frame.
    EXPECT_EQ(fixed->steps, 5 + 16) << "the capped step holds 16 fixed steps of 0.02 s (and 0.0133 s left over)";
    world.RunFrame();
    EXPECT_EQ(fixed->steps, 5 + 16 + 5) << "0.1133 s: 5 more steps";
}

TEST(Frame, TimedDestroyTakesEffectOnTheFrameItsTimeIsReached) {
    World world(std::make_unique<ManualClock>(0.1));
    std::vector<std::int64_t> destroyedOn;
    // Records the frame number of its own OnDestroy. All three instances share one vector, so its
    // order is the order of destruction.
    struct NotesDestroy : Behaviour {
        std::vector<std::int64_t>* frames = nullptr;
        explicit NotesDestroy(std::vector<std::int64_t>* f) : frames(f) {}
        void OnDestroy() override { frames->push_back(Time::frameCount()); }
    };
    auto* timed = GameObject::Create("Timed");
    timed->AddComponent<NotesDestroy>(&destroyedOn);
    auto* early = GameObject::Create("Early");
    early->AddComponent<NotesDestroy>(&destroyedOn);
    auto* part = GameObject::Create("Holder")->AddComponent<NotesDestroy>(&destroyedOn);
    // A Ref turns false once its target is gone, so it can be tested after a destroy where the raw
    // pointer must not be used.
    Ref<GameObject> timedRef(timed), earlyRef(early);
    Ref<NotesDestroy> partRef(part);
    Destroy(timed, 0.3f);
    // Given a component, Destroy removes only that component: "Holder" is still found after frame
    // 2.
    Destroy(part, 0.2f);
    Destroy(early, 0.3f);
    // Without a delay the object goes at the end of frame 1, while its 0.3 s timer is still
    // pending.
    Destroy(early);  // destroyed before its timer ends
    world.RunFrame();
    EXPECT_FALSE(earlyRef);
    EXPECT_EQ(destroyedOn, (std::vector<std::int64_t>{1}));
    world.RunFrame();
    EXPECT_FALSE(partRef) << "a timed component goes on its own frame";
    EXPECT_NE(GameObject::Find("Holder"), nullptr);
    EXPECT_TRUE(timedRef);
    EXPECT_FALSE(timed->IsDying()) << "not queued before its time";
    world.RunFrame();
    EXPECT_FALSE(timedRef);
    // At 0.1 s a frame: "Early" went at once in frame 1, the component at 0.2 s in frame 2, and
    // "Timed" at 0.3 s in frame 3.
    EXPECT_EQ(destroyedOn, (std::vector<std::int64_t>{1, 2, 3}));
    world.RunFrames(3);
    EXPECT_EQ(destroyedOn.size(), 3u) << "the early object's timer ended without a second destroy";
    EXPECT_EQ(world.DelayedCount(), 0u);
}

TEST(Frame, SiblingOrderOfChildrenAndOfRoots) {
    World world;
    auto names = [](const std::vector<GameObject*>& list) {
        std::string out;
        for (auto* g : list) out += g->name();
        return out;
    };
    auto childNames = [&](GameObject* parent) {
        std::vector<GameObject*> list;
        for (int i = 0; i < parent->childCount(); ++i) list.push_back(parent->GetChild(i));
        return names(list);
    };
    auto* p = GameObject::Create("P");
    auto* a = GameObject::Create("a", p);
    auto* b = GameObject::Create("b", p);
    auto* c = GameObject::Create("c", p);
    EXPECT_EQ(childNames(p), "abc") << "children in the order they were made";
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    struct Move {
        GameObject* who;
        int index;
        const char* order;
    };
    // The moves build on each other, starting from "abc". An index counts places after the moved
    // child is taken out: c moved to 1 in "cab" leaves "ab" and gives "acb". Indices out of range
    // are clamped, so 99 means last and -5 means first.
    for (const Move& m : {Move{c, 0, "cab"}, Move{c, 1, "acb"}, Move{a, 99, "cba"}, Move{b, -5, "bca"}}) {
        m.who->SetSiblingIndex(m.index);
        EXPECT_EQ(childNames(p), m.order) << "moving " << m.who->name() << " to " << m.index;
    }
    EXPECT_EQ(a->GetSiblingIndex(), 2);
    b->transform()->SetAsLastSibling();
    EXPECT_EQ(childNames(p), "cab");
    a->transform()->SetAsFirstSibling();
    EXPECT_EQ(childNames(p), "acb");
    // There are three children, so 2 is the last valid index; GetChild throws where
    // SetSiblingIndex clamps.
    EXPECT_THROW(p->GetChild(3), std::out_of_range);

    auto* q = GameObject::Create("Q");
    auto* r = GameObject::Create("R");
    EXPECT_EQ(names(world.Roots()), "PQR");
    EXPECT_EQ(r->GetSiblingIndex(), 2);
    r->SetSiblingIndex(0);
    EXPECT_EQ(names(world.Roots()), "RPQ");
    EXPECT_EQ(p->GetSiblingIndex(), 1);
    // Leaves "ab" under P, which is why Q arrives as the third child below.
    c->SetParent(nullptr);
    EXPECT_EQ(names(world.Roots()), "RPQc") << "a child moved to the roots goes last";
    q->SetParent(p);
    EXPECT_EQ(names(world.Roots()), "RPc");
    EXPECT_EQ(childNames(p), "abQ") << "a root moved under a parent goes last among its children";
    a->SetParent(p);  // the same parent: it keeps its place
    EXPECT_EQ(childNames(p), "abQ");
    // An object cannot be its own parent.
    EXPECT_THROW(p->SetParent(p), std::logic_error);
}

class FrameRules : public ::testing::Test {
protected:
    // The transcript is shared by the tests of the program, so lines of an earlier test must be
    // dropped first.
    void SetUp() override { Transcript().clear(); }
    World world;
};

// Teardown mirrors what was set up: OnDisable comes only after an OnEnable, and OnDestroy only
// after an Awake.
TEST_F(FrameRules, DestroyCallsDependOnWhatTheBehaviourWentThrough) {
    struct Case {
        const char* name;
        bool objectActive;
        bool enabled;
        Lines calls;
    };
    const Case cases[] = {
        {"never awake (object inactive)", false, true, {}},
        {"awake, disabled", true, false, {"x.Awake", "x.OnDestroy"}},
        {"awake and enabled", true, true, {"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transcript().clear();
        GameObject* go = nullptr;
        {
            // Holds the creation calls back until the block ends, when both flags are set. Without
            // it AddComponent would run Awake and OnEnable at once, and the "awake, disabled" case
            // could not occur.
            World::BuildScope scope;
            go = GameObject::Create("X");
            go->SetActive(c.objectActive);
            go->AddComponent<Recorder>("x")->SetEnabled(c.enabled);
        }
        Destroy(go);
        world.RunFrame();
        EXPECT_EQ(Transcript(), c.calls);
    }
}

TEST_F(FrameRules, DisabledBehaviourAwakesWhenItsObjectBecomesActiveAndWaitsForEnable) {
    auto* go = GameObject::Create("X");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>("x");
    r->SetEnabled(false);
    // While the object is inactive even Awake is withheld, whatever the behaviour's own enabled
    // flag says.
    world.RunFrame();
    EXPECT_TRUE(Transcript().empty());
    go->SetActive(true);
    world.RunFrame();
    // Activating the object is enough for Awake. OnEnable and Start also need the behaviour
    // enabled, so a whole frame passes without them.
    EXPECT_EQ(Transcript(), (Lines{"x.Awake"}));
    r->SetEnabled(true);
    world.RunFrame();
    EXPECT_EQ(Transcript(), (Lines{"x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.LateUpdate"}));
}

TEST_F(FrameRules, DontDestroyOnLoadRefusesAChildWithAWarning) {
    World::RegisterScene("FrameTest.Empty", [] {});
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root);
    Ref<GameObject> childRef(child);
    // Must exist before the call whose warning it is to catch.
    LogCapture log;
    DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains("DontDestroyOnLoad only works for root objects: Child"));
    // Loads at once, so the child's Ref can be checked without running a frame.
    world.LoadSceneNow("FrameTest.Empty");
    EXPECT_FALSE(childRef) << "the child went with the scene";
}

TEST_F(FrameRules, StartCoroutineOnADyingObjectIsRefused) {
    auto* host = GameObject::Create("Host")->AddComponent<Recorder>("host");
    Destroy(host->gameObject());
    LogCapture log;
    bool ran = false;
    // The flag is a parameter, not a capture: captures live in the temporary lambda object, which
    // is gone after this statement, while parameters are kept in the coroutine's own frame. As ran
    // stays false, creating the coroutine does not run its body either.
    auto handle = host->StartCoroutine([](bool& r) -> Coroutine {
        r = true;
        co_return;
    }(ran));
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.CountErrors(), 1);
}

// Eight recorders lose 1, 2 and 5, leaving 0, 3, 4, 6, 7, and 8 is added. Then 0, 3, 6 and 7 go
// and 9 is added, leaving 4, 8, 9. New ones must come last both times, not in a freed place.
TEST_F(FrameRules, PerFrameCallsKeepCreationOrderAcrossDestroys) {
    std::vector<Recorder*> r;
    for (int i = 0; i < 8; ++i) r.push_back(GameObject::Create("R")->AddComponent<Recorder>("r" + std::to_string(i)));
    world.RunFrame();
    // The dot in ".Update" matters: "r0.LateUpdate" ends in "Update" too, but not in ".Update".
    // What is kept is the label before the dot.
    auto updates = [] {
        Lines out;
        for (auto& line : Transcript())
            if (line.ends_with(".Update")) out.push_back(line.substr(0, line.find('.')));
        return out;
    };
    // A few destroys (the list keeps freed slots), then most of the rest (the list is compacted).
    Destroy(r[1]->gameObject());
    // Destroys the component alone, while its neighbours go with their objects; the list must lose
    // it in the same way.
    Destroy(r[5]);
    Destroy(r[2]->gameObject());
    world.RunFrame();
    GameObject::Create("R")->AddComponent<Recorder>("r8");
    // Clears after the creation and the frame of the destroys, so the next frame alone decides the
    // order compared.
    Transcript().clear();
    world.RunFrame();
    EXPECT_EQ(updates(), (Lines{"r0", "r3", "r4", "r6", "r7", "r8"}));
    for (int i : {0, 3, 6, 7}) Destroy(r[static_cast<std::size_t>(i)]->gameObject());
    world.RunFrame();
    GameObject::Create("R")->AddComponent<Recorder>("r9");
    Transcript().clear();
    world.RunFrame();
    EXPECT_EQ(updates(), (Lines{"r4", "r8", "r9"}));
    EXPECT_EQ(world.BehaviourCount(), 3u);
}

TEST_F(FrameRules, BehaviourAddedOutsideABuildGetsItsCreationCallsAtOnce) {
    auto* go = GameObject::Create("X");
    go->AddComponent<Recorder>("x");
    // Checked without running a frame: AddComponent itself makes both calls, and Start is left to
    // the next frame.
    EXPECT_EQ(Transcript(), (Lines{"x.Awake", "x.OnEnable"}));
}

namespace {
// Has no end of its own and runs until its host stops it. The counter is a reference, so the int
// must outlive the coroutine.
Coroutine CountFrames(int& frames) {
    while (true) {
        co_await NextFrame();
        frames++;
    }
}
// Destroys its target in Update, before the frame's coroutine pass.
struct DestroysInUpdate : Behaviour {
    // May stay null; Update then does nothing, so the killer can be started a frame before it is
    // given a target.
    GameObject* target = nullptr;
    void Update() override {
        // Empties the field while handing over the pointer, so a later Update does not destroy the
        // same object again.
        if (target) Destroy(std::exchange(target, nullptr));
    }
};
}  // namespace

TEST_F(FrameRules, DisablingKeepsCoroutinesRunningAndDestroyStopsThemInTheSameFrame) {
    auto* host = GameObject::Create("Host")->AddComponent<Recorder>("host");
    int frames = 0;
    host->StartCoroutine(CountFrames(frames));
    // Called on the host, not on its object: only the behaviour is disabled.
    host->SetEnabled(false);
    world.RunFrames(3);
    EXPECT_EQ(frames, 3) << "a disabled behaviour's coroutines go on";

    auto* killer = GameObject::Create("Killer")->AddComponent<DestroysInUpdate>();
    world.RunFrame();  // starts the killer
    // Three frames while disabled and this one make 4; the killer has no target yet.
    EXPECT_EQ(frames, 4);
    killer->target = host->gameObject();
    world.RunFrame();
    EXPECT_EQ(frames, 4) << "queued for destruction in Update: not resumed in the coroutine pass after it";
    // The coroutine is removed for good, not merely skipped in this frame.
    EXPECT_EQ(world.coroutines().RunningCount(), 0u);
}
