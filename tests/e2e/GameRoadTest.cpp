// The game's main road, played headless through the screen against the local game services: the launch to
// the lobby, a new player's first battle, a battle from the lobby and back, and the starts and searches
// without a network or a server clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/flow/SceneLoader.h"
#include "battle/level/LevelController.h"
#include "economy/chests/ChestsHandler.h"
#include "economy/timed/DailyBonusHandler.h"
#include "engine/platform/SettingsStore.h"
#include "framework/services/ServerTime.h"
#include "lobby/hub/LobbyController.h"
#include "lobby/hub/LobbyUI.h"
#include "progress/AutoProgressSaver.h"
#include "tests/e2e/GameFixture.h"
#include "tests/scenes/BattleByHand.h"

namespace {

using app::SceneLoader;
using Scenes = SceneLoader::Scenes;

class GameRoad : public e2e::GameFixture {
protected:
    // The background services the start-up leaves running.
    static bool ServicesRun() {
        return economy::ChestsHandler::IsRunning() && economy::DailyBonusHandler::IsRunning() &&
               progress::AutoProgressSaver::IsRunning();
    }
    // Launches a returning player's game and waits for the lobby's start.
    void LaunchToTheLobby() {
        SaveAReturningPlayer();
        Launch();
        ASSERT_TRUE(WaitForScene("Lobby", 30)) << "still in " << ActiveScene();
        driver.WaitSeconds(1);
        CloseTheOffer();
    }
    void TapBattle() { driver.Tap(Lobby().ButtonBattle().gameObject()->Path()); }
};

TEST_F(GameRoad, AReturningPlayerLaunchesIntoTheLobbyWithTheServicesRunning) {
    StartServices();
    SaveAReturningPlayer();
    Launch();
    ASSERT_EQ(ActiveScene(), "Splash");
    driver.WaitSeconds(1);
    EXPECT_TRUE(driver.IsActiveAndVisible("SplashUI/Column/ProgressBar")) << driver.WhyNotVisible("SplashUI/Column/ProgressBar");
    EXPECT_EQ(driver.ReadText("SplashUI/Column/Version"), "v0.29");
    Shot("splash");
    ASSERT_TRUE(WaitForScene("Lobby", 30)) << "still in " << ActiveScene();
    EXPECT_EQ(SceneLoader::Current(), Scenes::Lobby);
    EXPECT_TRUE(framework::ServerTime::IsConneted());
    EXPECT_TRUE(ServicesRun());
    EXPECT_EQ(Count("No Internet"), 0);
}

TEST_F(GameRoad, ANewPlayerGoesToTheFirstBattleThroughThePreloader) {
    StartServices();
    Launch();
    ASSERT_TRUE(WaitForScene("Preloader", 30)) << "still in " << ActiveScene();
    EXPECT_EQ(SceneLoader::PreloaderTargetSceneLoad(), Scenes::BattleTutorial);
    driver.WaitSeconds(1);
    Shot("preloader");
    driver.WaitSeconds(2.5);
    EXPECT_EQ(ActiveScene(), "Preloader") << "the preloader waits 4 s";
    ASSERT_TRUE(WaitForScene("BattleLevelTutorial", 2)) << "still in " << ActiveScene();
    EXPECT_EQ(SceneLoader::Current(), Scenes::BattleTutorial);
    EXPECT_TRUE(ServicesRun());
}

// The battle button, the search, a battle played by hand to its result and back to the lobby through the
// preloader; the whole progress is saved at every switch.
TEST_F(GameRoad, ABattleFromTheLobbyAndBackSavesTheProgressAtEverySwitch) {
    StartServices();
    LaunchToTheLobby();
    std::vector<Scenes> switches;
    std::vector<std::string> savedPlayer;
    const std::string playerKey = progress::Progress::Instance()->Prefix() + "player";
    // Heard after the start-up's save hook, which subscribed first.
    auto probe = SceneLoader::OnSceneLoading().Subscribe([&](Scenes scene) {
        switches.push_back(scene);
        EXPECT_FALSE(engine::SettingsStore::Default().HasUnflushedChanges()) << "not saved before the switch";
        savedPlayer.push_back(engine::SettingsStore::Default().GetString(playerKey));
    });
    const int playedBefore = progress::Progress::Instance()->player.statistics.DefaultBattleLevel().Played();

    TapBattle();
    ASSERT_TRUE(WaitForScene("FindingOpponent", 2)) << "still in " << ActiveScene();
    driver.WaitSeconds(1.5);
    Shot("finding-opponent");
    ASSERT_TRUE(WaitForScene("BattleLevelAI", 4)) << "still in " << ActiveScene();
    auto* level = world.FindObjectOfType<battle::LevelController>();
    ASSERT_TRUE(level);
    scenetest::PlayByHand(driver, *level, 80);
    ASSERT_TRUE(level->IsEndGame());
    ASSERT_TRUE(driver.WaitForVisible("LevelUI/Result/Body/OK", 10)) << driver.WhyNotVisible("LevelUI/Result/Body/OK");
    driver.WaitSeconds(1);
    driver.Tap("LevelUI/Result/Body/OK");
    ASSERT_TRUE(WaitForScene("Preloader", 2)) << "still in " << ActiveScene();
    ASSERT_TRUE(WaitForScene("Lobby", 6)) << "still in " << ActiveScene();
    driver.WaitSeconds(1);

    EXPECT_EQ(switches, (std::vector<Scenes>{Scenes::FindingOpponent, Scenes::BattleAI, Scenes::Preloader, Scenes::Lobby}));
    EXPECT_EQ(progress::Progress::Instance()->player.statistics.DefaultBattleLevel().Played(), playedBefore + 1);
    ASSERT_EQ(savedPlayer.size(), 4u);
    EXPECT_NE(savedPlayer[2], savedPlayer[1]) << "the battle's result was saved on the way out of the battle";
    EXPECT_TRUE(ServicesRun());
}

TEST_F(GameRoad, AnOfflineStartWaitsWithTheDialogAndGoesOnWhenTheNetworkReturns) {
    auto& server = StartServices();
    SaveAReturningPlayer();
    PointAt(Nowhere());
    Launch();
    EXPECT_TRUE(driver.WaitUntil([&] { return Count("No Internet") >= 2; }, 30)) << "tried again";
    EXPECT_EQ(ActiveScene(), "Splash");
    EXPECT_TRUE(driver.IsActiveAndVisible("SplashUI/Dialogs/NoInternetModal/Body"))
        << driver.WhyNotVisible("SplashUI/Dialogs/NoInternetModal/Body");
    EXPECT_FALSE(economy::ChestsHandler::IsRunning()) << "no service before the network";
    Shot("splash-offline");

    PointAt(server.Base());
    ASSERT_TRUE(WaitForScene("Lobby", 30)) << "still in " << ActiveScene();
    EXPECT_TRUE(ServicesRun());
}

// The first time source down, the second answering: the clock is set from the second, no dialog.
TEST_F(GameRoad, ADeadFirstTimeSourceIsSteppedOver) {
    StartServices({"--status", "500", "--only", "/time/minutes"});
    SaveAReturningPlayer();
    Launch();
    ASSERT_TRUE(WaitForScene("Lobby", 30)) << "still in " << ActiveScene();
    EXPECT_EQ(Count("Cant Init Server Time"), 0);
    EXPECT_TRUE(framework::ServerTime::IsConneted());
}

// Both down: the game never goes on without a clock.

TEST_F(GameRoad, WithBothTimeSourcesDeadTheSplashWaitsWithTheDialogUntilOneReturns) {
    StartServices({"--status", "500", "--only", "/time/minutes,/dlc/timer/time.php"});
    SaveAReturningPlayer();
    Launch();
    // Each try waits a second after the sources' answers, whose time depends on the machine.
    EXPECT_TRUE(driver.WaitUntil([&] { return Count("Cant Init Server Time") >= 2; }, 30)) << "tried again";
    EXPECT_EQ(ActiveScene(), "Splash");
    EXPECT_FALSE(framework::ServerTime::IsConneted());
    EXPECT_EQ(Count("No Internet"), 0) << "the probe answers";
    EXPECT_TRUE(driver.IsActiveAndVisible("SplashUI/Dialogs/NoInternetModal/Body"))
        << driver.WhyNotVisible("SplashUI/Dialogs/NoInternetModal/Body");
    EXPECT_FALSE(economy::ChestsHandler::IsRunning()) << "no timer before the clock";

    StartServices();  // the sources answer again
    ASSERT_TRUE(WaitForScene("Lobby", 30)) << "still in " << ActiveScene();
    EXPECT_TRUE(framework::ServerTime::IsConneted());
    EXPECT_TRUE(ServicesRun());
}

// The connection goes during the search: the dialog, and the lobby 2 s later, once; no battle.
TEST_F(GameRoad, TheConnectionLostDuringTheSearchLeadsBackToTheLobbyOnce) {
    StartServices();
    LaunchToTheLobby();
    std::vector<Scenes> switches;
    auto probe = SceneLoader::OnSceneLoading().Subscribe([&](Scenes scene) { switches.push_back(scene); });
    TapBattle();
    ASSERT_TRUE(WaitForScene("FindingOpponent", 2)) << "still in " << ActiveScene();
    driver.WaitFrames(2);
    const engine::Vector2 cancel = driver.ScreenPointOf("FindingOpponentUI/Column/BtnCancel");
    PointAt(Nowhere());
    ASSERT_TRUE(driver.WaitForVisible("FindingOpponentUI/ModalNoInternet/Body", 4))
        << driver.WhyNotVisible("FindingOpponentUI/ModalNoInternet/Body");
    Shot("finding-opponent-lost");
    EXPECT_EQ(Count("OnNoInternetConection"), 1);
    // Cancel is behind the dialog's shade; the player taps where it is.
    driver.Tap(cancel);
    ASSERT_TRUE(WaitForScene("Lobby", 3)) << "still in " << ActiveScene();
    driver.WaitSeconds(6);
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_EQ(switches, (std::vector<Scenes>{Scenes::FindingOpponent, Scenes::Lobby}));
}

}  // namespace
