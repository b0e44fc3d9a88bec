// The lobby tutorial director's stand-in: onNoTutorial at every end of the lobby's start unless a lesson
// started, heard only while the director lives and only from the start it was last bound to.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "lobby/tutorial/LobbySceneTutorial.h"

namespace {

class LobbySceneTutorialTest : public ::testing::Test {
protected:
    LobbySceneTutorialTest() : world(std::make_unique<engine::ManualClock>(0.02)) {
        director =
            engine::GameObject::Create("LobbySceneTutorial")->AddComponent<lobby::LobbySceneTutorial>();
        heard = director->OnNoTutorial().Subscribe([this] { ++noTutorial; });
    }

    engine::World world;
    engine::Event<> started;  // the hub's onStarted
    lobby::LobbySceneTutorial* director = nullptr;
    int noTutorial = 0;
    engine::ScopedSubscription heard;
};

TEST_F(LobbySceneTutorialTest, EveryStartWithoutALessonSaysSo) {
    director->Bind(engine::EventView<>(started));
    started.Invoke();
    started.Invoke();
    EXPECT_EQ(noTutorial, 2);
    director->StartLesson();
    started.Invoke();
    EXPECT_EQ(noTutorial, 2);
}

TEST_F(LobbySceneTutorialTest, TheDirectorListensToTheStartItWasLastBoundToAndOnlyWhileItLives) {
    engine::Event<> earlier;
    director->Bind(engine::EventView<>(earlier));
    director->Bind(engine::EventView<>(started));
    EXPECT_EQ(earlier.Count(), 0u);
    earlier.Invoke();
    EXPECT_EQ(noTutorial, 0);
    started.Invoke();
    EXPECT_EQ(noTutorial, 1);

    heard.Reset();
    engine::Destroy(director->gameObject());
    world.RunFrame();
    EXPECT_EQ(started.Count(), 0u);
    started.Invoke();  // nobody left to hear it
}

}  // namespace
