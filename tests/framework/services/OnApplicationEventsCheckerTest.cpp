/*
 * Checks the hidden object that forwards the world's update, pause, resume and quit to static
 * events. Asking for one of the events creates the object, so the tests look at the state before
 * the first use, then subscribe and drive frames or pause messages by hand. Time comes from a
 * manual clock, which makes the length of a pause an exact number. The quit test stands outside
 * the fixture because it has to destroy its world in the middle of the test body.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/services/OnApplicationEventsChecker.h"

using framework::OnApplicationEventsChecker;

namespace {
class OnApplicationEventsCheckerTest : public ::testing::Test {
protected:
    engine::World world{std::make_unique<engine::ManualClock>(0.1)};
    engine::ManualClock& clock() { return static_cast<engine::ManualClock&>(world.clock()); }
};
}  // namespace

TEST_F(OnApplicationEventsCheckerTest, FirstUseMakesOneHiddenObjectThatSurvivesSceneLoads) {
    engine::World::RegisterScene("OnApplicationEventsCheckerTest.Empty", [] {});
    EXPECT_FALSE(OnApplicationEventsChecker::IsGenerated());
    int frames = 0;
    engine::ScopedSubscription token = OnApplicationEventsChecker::OnUpdate().Subscribe([&] { ++frames; });
    EXPECT_TRUE(OnApplicationEventsChecker::IsGenerated());
    // Asking for a second event must reuse the existing object, which the component count below
    // confirms.
    OnApplicationEventsChecker::OnQuit();
    auto* go = engine::GameObject::Find(OnApplicationEventsChecker::OBJECT_NAME);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponents<OnApplicationEventsChecker>().size(), 1u);
    world.LoadSceneNow("OnApplicationEventsCheckerTest.Empty");
    world.RunFrames(3);
    EXPECT_EQ(engine::GameObject::Find(OnApplicationEventsChecker::OBJECT_NAME), go);
    EXPECT_EQ(frames, 3);
}

TEST_F(OnApplicationEventsCheckerTest, ResumeReportsTheRealSecondsOfItsPauseOnce) {
    std::vector<std::string> heard;
    engine::ScopedSubscription p = OnApplicationEventsChecker::OnPause().Subscribe([&] { heard.push_back("pause"); });
    // The span is rounded to whole tenths so that strings can be compared: 12.4 s skipped plus one
    // frame of 0.1 s is 12.5 s, heard as 125.
    engine::ScopedSubscription u = OnApplicationEventsChecker::OnUnPause().Subscribe(
        [&](float s) { heard.push_back("unpause " + std::to_string(static_cast<int>(s * 10 + 0.5))); });
    world.RunFrames(5);
    world.SendApplicationPause(false);  // a resume with no pause before it
    world.SendApplicationPause(true);
    clock().Skip(12.4);
    world.RunFrame();
    world.SendApplicationPause(false);
    world.SendApplicationPause(false);  // heard twice: the record was cleared
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "unpause 125"}));
}

TEST_F(OnApplicationEventsCheckerTest, ResumeWithoutListenersClearsThePauseToo) {
    world.SendApplicationPause(true);
    world.RunFrame();
    world.SendApplicationPause(false);  // nobody listens yet
    std::vector<float> spans;
    // This listener arrives after the pause has ended, so the next resume has no span to give it.
    engine::ScopedSubscription u = OnApplicationEventsChecker::OnUnPause().Subscribe([&](float s) { spans.push_back(s); });
    world.SendApplicationPause(false);
    EXPECT_TRUE(spans.empty());
}

TEST(OnApplicationEventsCheckerQuit, QuitIsRaisedWhenTheHiddenObjectGoes) {
    int quits = 0;
    // A plain token declared outside the block, so it outlives the world whose end raises the
    // event; it is removed by hand at the end.
    engine::EventToken token;
    {
        engine::World world;
        token = OnApplicationEventsChecker::OnQuit().Subscribe([&] { ++quits; });
        world.RunFrame();
        EXPECT_EQ(quits, 0);
    }
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(OnApplicationEventsChecker::IsGenerated());
    token.Remove();
}
