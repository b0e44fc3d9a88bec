// The loading screen between two scenes: it loads the stored target once its wait of game time is over,
// never while the game is paused, and never once it is gone.
#include "app/flow/Preloader.h"
#include "tests/app/flow/WaitingSceneFixture.h"

namespace flowtest {
namespace {

using PreloaderScene = WaitingSceneFixture;

TEST_F(PreloaderScene, LoadsItsTargetOnceWhenItsWaitIsOver) {
    struct Case {
        const char* name;
        float time;  // 0: the scene's own
        double expected;
    };
    const Case cases[] = {{"the scene's wait", 0, 4}, {"a wait set by the scene data", 1.5f, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loads.clear();
        app::SceneLoader::LoadSceneWithPreloader(Scenes::Lobby);
        world.RunFrame();  // the switch to the preloader happens at the end of the frame
        ASSERT_EQ(world.activeScene().name, "Preloader");
        auto* preloader = world.FindObjectOfType<app::Preloader>();
        ASSERT_TRUE(preloader);
        EXPECT_FLOAT_EQ(preloader->Time(), 4);
        if (c.time > 0) preloader->SetTime(c.time);
        const double shown = engine::Time::time();
        RunSeconds(c.expected + 3);
        ASSERT_EQ(Loaded(), (std::vector<Scenes>{Scenes::Preloader, Scenes::Lobby}));
        // It starts on the frame after the switch and waits from there.
        EXPECT_NEAR(loads[1].time - shown, c.expected + FRAME_SECONDS, 1e-9);
        EXPECT_EQ(world.activeScene().name, "Lobby");
    }
}

TEST_F(PreloaderScene, WaitsInGameTimeSoAPausedGameLoadsNothing) {
    app::SceneLoader::LoadSceneWithPreloader(Scenes::BattleAI);
    world.RunFrame();
    const double shown = engine::Time::time();
    RunSeconds(1);
    engine::Time::SetTimeScale(0);
    RunSeconds(10);
    EXPECT_EQ(Loaded(), (std::vector<Scenes>{Scenes::Preloader}));
    engine::Time::SetTimeScale(1);
    RunSeconds(3 + 1);
    ASSERT_EQ(Loaded(), (std::vector<Scenes>{Scenes::Preloader, Scenes::BattleAI}));
    EXPECT_NEAR(loads[1].time - shown, 4 + FRAME_SECONDS, 1e-9) << "four seconds of game time";
}

TEST_F(PreloaderScene, APreloaderThatIsGoneLoadsNothing) {
    app::SceneLoader::LoadSceneWithPreloader(Scenes::Lobby);
    world.RunFrame();
    RunSeconds(2);
    world.LoadScene(ELSEWHERE);
    RunSeconds(5);
    EXPECT_EQ(Loaded(), (std::vector<Scenes>{Scenes::Preloader}));
    EXPECT_EQ(world.activeScene().name, ELSEWHERE);
}

}  // namespace
}  // namespace flowtest
