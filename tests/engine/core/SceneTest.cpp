/*
 * Exercises scene loading, templates, application events, fixed steps and the headless runner,
 * with as much weight on failures as on success. Recorder behaviours append lines such as
 * "a.Awake" to one shared transcript, and the tests read the order of engine calls from it.
 * LoadScene and InstantiateAsync only queue work that a later RunFrame carries out, whereas
 * LoadSceneNow and Instantiate finish before they return. That difference decides where an error
 * shows up: queued work logs it and the frame goes on, direct calls throw to the caller.
 */
#include <gtest/gtest.h>

#include "Transcript.h"

using namespace engine;
using enginetest::Recorder;
using enginetest::Transcript;

namespace {
// SetUp calls this before each Scenes test, so registering a name that is already registered has
// to be accepted.
void RegisterTestScenes() {
    World::RegisterScene("SceneTest.A", [] {
        auto* root = GameObject::Create("A_Root");
        root->AddComponent<Recorder>("a");
    });
    World::RegisterScene("SceneTest.B", [] { GameObject::Create("B_Root")->AddComponent<Recorder>("b"); });
    World::RegisterTemplate("SceneTest.Card", [](GameObject* parent) {
        auto* card = GameObject::Create("Card", parent);
        card->transform()->SetLocalPosition({5, 0, 0});
        // The child gets its Recorder before the card does. The Instantiate test relies on this to
        // show that creation calls follow the hierarchy and not the order in which components were
        // added.
        GameObject::Create("Art", card)->AddComponent<Recorder>("art");
        card->AddComponent<Recorder>("card");
        return card;
    });
}
}  // namespace

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestScenes();
        // The transcript is shared by all tests in the program, so lines left by an earlier one
        // would spoil the exact comparisons.
        Transcript().clear();
    }
    World world;
};

TEST_F(Scenes, LoadIsDeferredToTheEndOfTheFrameAndRaisesTheLoadedEventLast) {
    world.LoadSceneNow("SceneTest.A");
    auto* survivor = GameObject::Create("Survivor");
    survivor->AddComponent<Recorder>("s");
    DontDestroyOnLoad(survivor);
    std::vector<std::string> loaded;
    // Subscribed after the first LoadSceneNow, so the list holds just the load under test. The
    // lambda refers to locals, and the scoped subscription is declared after them so that it ends
    // before they go.
    engine::ScopedSubscription loadedSub = world.OnSceneLoaded().Subscribe([&](const Scene& s) {
        loaded.push_back(s.name);
        Transcript().push_back("loaded");
    });
    world.RunFrame();
    // Drops the creation calls of scene A and the survivor, leaving the transcript to the scene
    // change alone.
    Transcript().clear();

    world.LoadScene("SceneTest.B");
    EXPECT_NE(GameObject::Find("A_Root"), nullptr) << "nothing changes before the end of the frame";
    world.RunFrame();
    EXPECT_EQ(GameObject::Find("A_Root"), nullptr);
    EXPECT_NE(GameObject::Find("B_Root"), nullptr);
    EXPECT_NE(GameObject::Find("Survivor"), nullptr);
    EXPECT_EQ(world.activeScene().name, "SceneTest.B");
    EXPECT_EQ(loaded, (std::vector<std::string>{"SceneTest.B"}));
    // The old scene's objects are destroyed before the new one is built; the event comes after its creation calls.
    auto& t = Transcript();
    // A line that was never recorded gets the index t.size(), which is past every real entry.
    auto pos = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) - t.begin(); };
    EXPECT_LT(pos("a.OnDestroy"), pos("b.Awake"));
    EXPECT_LT(pos("b.OnEnable"), pos("loaded"));
    EXPECT_EQ(std::count(t.begin(), t.end(), "s.OnDestroy"), 0);
}

// Survival goes by the root an object hangs under when the load happens, not by where it was
// created. Kept starts as a root of its own and Leaving starts under the survivor, then the two
// swap fates.
TEST_F(Scenes, ObjectsMovedUnderASurvivorSurviveAndObjectsMovedOutDoNot) {
    world.LoadSceneNow("SceneTest.A");
    auto* survivor = GameObject::Create("Survivor");
    DontDestroyOnLoad(survivor);
    auto* kept = GameObject::Create("Kept");
    auto* leaving = GameObject::Create("Leaving", survivor);
    auto* sceneRoot = GameObject::Find("A_Root");
    kept->SetParent(survivor);
    leaving->SetParent(sceneRoot);
    // The raw pointers may dangle after the load, so the outcome is read through Refs.
    Ref<GameObject> keptRef(kept), leavingRef(leaving);
    world.LoadScene("SceneTest.B");
    world.RunFrame();
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(leavingRef);
}

TEST_F(Scenes, ReloadBuildsTheSceneAfreshAndUnknownNamesFailAtOnce) {
    world.LoadSceneNow("SceneTest.A");
    Ref<GameObject> first(GameObject::Find("A_Root"));
    world.LoadScene("SceneTest.A");
    world.RunFrame();
    EXPECT_FALSE(first);
    EXPECT_NE(GameObject::Find("A_Root"), nullptr);
    // One immediate and one deferred load of the same scene make two, so a reload counts like any
    // other load.
    EXPECT_EQ(world.activeScene().loadCount, 2);
    // The name is checked in the call itself, so the mistake surfaces where it was made and not at
    // the end of the frame.
    EXPECT_THROW(world.LoadScene("SceneTest.Nope"), std::invalid_argument);
}

TEST_F(Scenes, InstantiateBuildsAFreshCopyUnderTheParentWithItsLayout) {
    auto* parent = GameObject::Create("Hand");
    auto* a = world.Instantiate("SceneTest.Card", parent);
    // The free function must do the same as the member of World, here under the same parent.
    auto* b = Instantiate("SceneTest.Card", parent);
    EXPECT_NE(a, b);
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_EQ(a->transform()->localPosition().x, 5);
    // No frame has run, so these calls were made inside Instantiate. Each copy gives four lines:
    // both calls for the card, then both for its child.
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"card.Awake", "card.OnEnable", "art.Awake", "art.OnEnable",
                                                      "card.Awake", "card.OnEnable", "art.Awake", "art.OnEnable"}))
        << "the parent's behaviour comes first, though the template added the child's first";
    EXPECT_THROW(world.Instantiate("SceneTest.Nope"), std::invalid_argument);
}

TEST_F(Scenes, AsynchronousInstantiationCompletesOnALaterFrame) {
    auto* parent = GameObject::Create("Hand");
    GameObject* made = nullptr;
    auto op = world.InstantiateAsync("SceneTest.Card", parent, [&](GameObject* g) { made = g; });
    EXPECT_FALSE(op->isDone);
    world.RunFrame();
    EXPECT_TRUE(op->isDone);
    // The callback and the operation's own result must hand out the same object.
    EXPECT_EQ(made, op->result.TryGet());
    EXPECT_EQ(made->parent(), parent);

    LogCapture log;
    auto orphan = world.InstantiateAsync("SceneTest.Card", parent);
    // The parent goes while the request is pending. The operation still has to finish, with an
    // empty result and a logged error, or code that polls isDone would wait for ever.
    Destroy(parent);
    world.RunFrames(2);
    EXPECT_TRUE(orphan->isDone);
    EXPECT_FALSE(orphan->result);
    EXPECT_TRUE(log.ContainsError("destroyed"));
}

TEST_F(Scenes, ApplicationEventsReachActiveBehaviours) {
    struct Pausable : Behaviour {
        std::vector<bool> pauses;
        bool quit = false;
        void OnApplicationPause(bool p) override { pauses.push_back(p); }
        void OnApplicationQuit() override { quit = true; }
    };
    auto* p = GameObject::Create("P")->AddComponent<Pausable>();
    auto* hidden = GameObject::Create("H");
    auto* q = hidden->AddComponent<Pausable>();
    // Hidden before the events are sent, so its behaviour must receive neither of the two pauses.
    hidden->SetActive(false);
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    world.SendApplicationQuit();
    EXPECT_EQ(p->pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(p->quit);
    EXPECT_TRUE(q->pauses.empty());
}

TEST_F(Scenes, FixedStepsFollowGameTime) {
    struct Fixed : Behaviour {
        int steps = 0;
        void FixedUpdate() override { steps++; }
    };
    auto* f = GameObject::Create("F")->AddComponent<Fixed>();
    // Sixty frames of 1/60 s make 1 s, and 1 / 0.02 gives 50 steps. A frame of about 0.0167 s is
    // shorter than a step, so some frames run none.
    world.RunFrames(60);  // one second at 60 fps, 0.02 s steps
    EXPECT_EQ(f->steps, 50) << "the first frame's 1/60 s holds no step yet, so none is lost before Start";
}

TEST(HeadlessRunnerTest, RunsASceneForGameSecondsOnAManualClock) {
    struct Clock : Behaviour {
        int updates = 0;
        void Update() override { updates++; }
    };
    World::RegisterScene("SceneTest.Headless", [] { GameObject::Create("Clock")->AddComponent<Clock>(); });
    // Each frame advances game time by 0.1 s, so the 2.0 s below take 20 frames and give 20
    // updates.
    HeadlessRunner runner(0.1);
    runner.Load("SceneTest.Headless");
    runner.RunSeconds(2.0);
    auto* clock = runner.world().FindObjectOfType<Clock>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->updates, 20);
    // Going from 20 to 25 updates needs five more frames, or 0.5 s, which is within the limit of 1
    // s.
    EXPECT_TRUE(runner.RunUntil([&] { return clock->updates >= 25; }, 1.0));
    // A condition that never holds ends at the time limit with false as the answer.
    EXPECT_FALSE(runner.RunUntil([] { return false; }, 0.5));
}

TEST(HeadlessRunnerTest, RunningGameSecondsWhileTheGameIsPausedEndsInsteadOfHanging) {
    HeadlessRunner runner(0.1);
    LogCapture log;
    // At scale 0 game time stands still, so a loop that just waits for game time to pass would
    // never end.
    Time::SetTimeScale(0);
    runner.RunSeconds(1.0);
    EXPECT_TRUE(log.Contains("time scale is 0"));
    Time::SetTimeScale(1);
    runner.RunSeconds(0.5);
    // Exactly the 0.5 s run after the pause, so the paused attempt added nothing to game time.
    EXPECT_EQ(Time::time(), 0.5);
}

namespace {
// Both builders throw after they have already made an object with a Recorder, so there is
// something half-made to clean up and a trace if any of its methods get called.
void RegisterFailingBuilders() {
    World::RegisterTemplate("SceneTest.Broken", [](GameObject* parent) -> GameObject* {
        GameObject::Create("Half", parent)->AddComponent<Recorder>("half");
        throw std::runtime_error("broken template");
    });
    World::RegisterScene("SceneTest.BrokenScene", [] {
        GameObject::Create("HalfScene")->AddComponent<Recorder>("halfScene");
        throw std::runtime_error("broken scene");
    });
}
}  // namespace

TEST_F(Scenes, FailedTemplateLeavesNoHalfCopyAndTheExceptionReachesTheCaller) {
    RegisterFailingBuilders();
    auto* parent = GameObject::Create("Hand");
    EXPECT_THROW(world.Instantiate("SceneTest.Broken", parent), std::runtime_error);
    // The frame gives any leftover object the chance to be called or to be removed before the
    // checks.
    world.RunFrame();
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_TRUE(Transcript().empty()) << "the half-made copy got no calls";
}

TEST_F(Scenes, FailedAsynchronousTemplateCompletesEmptyAndTheFrameGoesOn) {
    RegisterFailingBuilders();
    LogCapture log;
    auto* parent = GameObject::Create("Hand");
    int completions = 0;
    // Starts as a non-null pointer, so that finding null afterwards proves the callback ran and
    // was given null.
    GameObject* brokenResult = parent;
    auto broken = world.InstantiateAsync("SceneTest.Broken", parent, [&](GameObject* g) {
        completions++;
        brokenResult = g;
    });
    // Requested after the broken one, so it would be lost if the exception ended the handling of
    // the queue.
    auto good = world.InstantiateAsync("SceneTest.Card", parent, [&](GameObject*) { completions++; });
    EXPECT_NO_THROW(world.RunFrame());
    EXPECT_TRUE(broken->isDone);
    EXPECT_EQ(brokenResult, nullptr);
    EXPECT_TRUE(good->isDone) << "a failed request does not take the others down";
    EXPECT_TRUE(good->result);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(log.ContainsError("broken template"));
}

TEST_F(Scenes, FailedDeferredSceneLoadIsLoggedAndTheFrameGoesOn) {
    RegisterFailingBuilders();
    // Counts the end-of-frame hook, which shows whether a frame was carried through to its end
    // despite the exception.
    struct EndOfFrame : FrameSystem {
        int ends = 0;
        void EndFrame() override { ends++; }
    };
    auto system = std::make_shared<EndOfFrame>();
    world.AddSystem(system);
    world.LoadSceneNow("SceneTest.A");
    LogCapture log;
    world.LoadScene("SceneTest.BrokenScene");
    EXPECT_NO_THROW(world.RunFrame());
    EXPECT_TRUE(log.ContainsError("broken scene"));
    EXPECT_EQ(system->ends, 1);

    // This time the scene itself builds well and the listener fails afterwards, so B must stay
    // loaded.
    auto token = world.OnSceneLoaded().Subscribe([](const Scene&) { throw std::runtime_error("bad listener"); });
    world.LoadScene("SceneTest.B");
    EXPECT_NO_THROW(world.RunFrame());
    EXPECT_TRUE(log.ContainsError("bad listener"));
    EXPECT_NE(GameObject::Find("B_Root"), nullptr);
    EXPECT_EQ(system->ends, 2);
}

// The refusal reaches Update as an error that the engine logs, and the frame continues: the object
// created after the loader still gets its own Update.
TEST_F(Scenes, LoadingASceneNowInsideAFrameIsRefusedInsteadOfFreeingObjectsUnderIt) {
    struct LoadsNow : Behaviour {
        void Update() override { World::Current().LoadSceneNow("SceneTest.B"); }
    };
    world.LoadSceneNow("SceneTest.A");
    GameObject::Create("Loader")->AddComponent<LoadsNow>();
    GameObject::Create("After")->AddComponent<Recorder>("after");
    LogCapture log;
    world.RunFrame();
    EXPECT_TRUE(log.ContainsError("LoadSceneNow cannot run inside a frame"));
    EXPECT_NE(GameObject::Find("A_Root"), nullptr);
    EXPECT_NE(std::find(Transcript().begin(), Transcript().end(), "after.Update"), Transcript().end());
}

TEST_F(Scenes, FailedSceneBuilderLeavesNothingBehindAndNoSceneActive) {
    RegisterFailingBuilders();
    // Both ways of loading must leave the same state behind and differ just in how the error is
    // reported. The world is reused, so the second round also starts from a world that has
    // recovered from a failure.
    for (bool deferred : {true, false}) {
        SCOPED_TRACE(deferred ? "LoadScene" : "LoadSceneNow");
        world.LoadSceneNow("SceneTest.A");
        // Taken after the good load of A, since the count must not move for the load that fails.
        const int loads = world.activeScene().loadCount;
        std::vector<std::string> loaded;
        ScopedSubscription token = world.OnSceneLoaded().Subscribe([&](const Scene& s) { loaded.push_back(s.name); });
        LogCapture log;
        Transcript().clear();
        if (deferred) {
            world.LoadScene("SceneTest.BrokenScene");
            world.RunFrame();
            EXPECT_TRUE(log.ContainsError("Exception while loading scene 'SceneTest.BrokenScene': broken scene"));
        } else {
            EXPECT_THROW(world.LoadSceneNow("SceneTest.BrokenScene"), std::runtime_error);
        }
        EXPECT_EQ(GameObject::Find("A_Root"), nullptr) << "the old scene was unloaded before the builder ran";
        EXPECT_EQ(GameObject::Find("HalfScene"), nullptr) << "what the builder made is gone";
        EXPECT_TRUE(world.Roots().empty());
        // Counts afresh on each call, because it is asked once right after the failure and again
        // after a further frame.
        auto halfSceneCalls = [] {
            return std::count_if(Transcript().begin(), Transcript().end(),
                                 [](const std::string& line) { return line.starts_with("halfScene."); });
        };
        EXPECT_EQ(halfSceneCalls(), 0) << "the half-made scene got no creation calls";
        EXPECT_NE(std::find(Transcript().begin(), Transcript().end(), "a.OnDestroy"), Transcript().end());
        EXPECT_TRUE(loaded.empty()) << "no scene-loaded event for a failed load";
        EXPECT_EQ(world.activeScene().name, "") << "no scene is shown as active";
        EXPECT_EQ(world.activeScene().failedLoad, "SceneTest.BrokenScene");
        EXPECT_EQ(world.activeScene().loadCount, loads);
        world.RunFrame();
        EXPECT_EQ(halfSceneCalls(), 0) << "nothing of the failed scene runs later";

        world.LoadSceneNow("SceneTest.B");
        EXPECT_EQ(world.activeScene().name, "SceneTest.B");
        EXPECT_EQ(world.activeScene().failedLoad, "") << "a good load clears the failure";
    }
}
