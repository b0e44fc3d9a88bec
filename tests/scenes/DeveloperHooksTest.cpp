// The developer hooks of the battle against the computer: off as shipped; switched on, the battle loops
// on a profile of its own, and the learning hook saves the winning network in the player's data folder,
// starting the next battle even when the save fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ai/balance/LevelBalanceHandler.h"
#include "ai/nn/LevelNNHandler.h"
#include "battle/level/LevelController.h"
#include "data/enums/Cards.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "progress/Progress.h"
#include "scenes/battle/BattleLevelScenes.h"
#include "tests/scenes/SceneBattleFixture.h"

namespace {

using data::Teams;

// Each test builds a battle in which no hook is active, then has Hook add a handler to the loaded
// battle and set it up, and reads the result from the scene's load count, the progress and the
// stored profiles. A rise of one in the load count is the sign that the next battle was started.
// The count has to be read before the battle is ended, and a frame has to run afterwards, since
// the reload is looked for in that frame. The fixture's level pointer is the controller of the
// first battle and is not fetched again after a reload.
class DeveloperHooks : public scenetest::SceneBattleFixture {
protected:
    DeveloperHooks() {
        SetUpPlayer({data::Cards::Dionl, data::Cards::Regutis, data::Cards::Auloka, data::Cards::Dionl});
        P().player.statistics.defaultBattleLevel.wins = 4;
        // The save has to come before the text is copied below, so that the copy holds the four
        // wins and can be compared with the store after a developer battle.
        P().Save();
        savedPlayer = Stored("1_player");
        world.LoadSceneNow(scenes::BattleLevelScenes::AI);
        level = world.FindObjectOfType<battle::LevelController>();
    }
    static std::string Stored(const std::string& key) {
        return engine::SettingsStore::Default().GetString(key, "<none>");
    }
    // A hook on the battle, set up as the designer would.
    template <class THook>
    THook* Hook(const std::function<void(THook&)>& setUp) {
        // The scope object lives until the return, so the hook is created, given its controller
        // and set up within it. The tests look at the hook's effects only after that.
        engine::World::BuildScope build;
        auto* hook = engine::GameObject::Create("Hook")->AddComponent<THook>();
        hook->SetLevelController(level);
        setUp(*hook);
        return hook;
    }
    // Ends the battle as won by Team_1 and runs the frame in which a reload would happen.
    void WinAndRunAFrame() {
        level->Victory();
        world.RunFrame();
    }

    std::string savedPlayer;
    battle::LevelController* level = nullptr;
};

TEST_F(DeveloperHooks, AreOffInTheShippedBattle) {
    ASSERT_TRUE(level);
    ASSERT_TRUE(world.FindObjectOfType<ai::LevelBalanceHandler>());
    ASSERT_TRUE(world.FindObjectOfType<ai::LevelNNHandler>());
    EXPECT_TRUE(level->NeedShowStarting());
    // The count is taken as a starting point because the constructor has already loaded the
    // battle; the checks compare against it and not against a fixed number.
    const int loads = world.activeScene().loadCount;
    WinAndRunAFrame();
    EXPECT_EQ(world.activeScene().loadCount, loads);
    EXPECT_EQ(progress::Progress::Instance()->progressId, 0);
}

TEST_F(DeveloperHooks, TheBalanceLoopStartsTheNextBattleOnAProfileOfItsOwn) {
    ASSERT_TRUE(level);
    Hook<ai::LevelBalanceHandler>([](ai::LevelBalanceHandler& h) { h.SetIsTest(true); });
    EXPECT_FALSE(level->NeedShowStarting());
    auto& p = *progress::Progress::Instance();
    EXPECT_EQ(p.progressId, ai::LevelBalanceHandler::PROFILE_ID);
    const int loads = world.activeScene().loadCount;
    WinAndRunAFrame();
    EXPECT_EQ(world.activeScene().loadCount, loads + 1);
    EXPECT_EQ(world.activeScene().name, scenes::BattleLevelScenes::AI);
    // The four wins from the constructor plus this victory make five, so the developer profile
    // carries on from the player's statistics and doesn't start from zero.
    EXPECT_EQ(p.player.statistics.defaultBattleLevel.wins, 5);
    p.Save();
    // The player's own profile is as it was; the battle went to the developer profile.
    EXPECT_EQ(Stored("1_player"), savedPlayer);
    // The stored text is searched for the win count alone, so other fields of the profile may
    // change without breaking the check; the whole text is printed on failure.
    EXPECT_NE(Stored("901_player").find("<wins>5</wins>"), std::string::npos) << Stored("901_player");
}

TEST_F(DeveloperHooks, TheLearningLoopSavesTheWinnersNetworkInTheDataFolderAndStartsTheNextBattle) {
    ASSERT_TRUE(level);
    // The generator has a fixed seed, so the network is the same on each run. The test keeps its
    // own shared pointer to compare the saved file with this very network.
    auto net = std::make_shared<ai::NN>(std::make_shared<engine::RandomGenerator>(3), 0.1f, 2, 1, std::vector<int>{2});
    net->AddNeuronBias(0);
    net->InitRandomValues();
    auto* hook = Hook<ai::LevelNNHandler>([&](ai::LevelNNHandler& h) {
        h.SetIsLearn(true);
        h.SetWeightsFile("learned.dat");
        h.Nns()[Teams::Team_1] = net;
    });
    EXPECT_FALSE(level->NeedShowStarting());
    EXPECT_EQ(progress::Progress::Instance()->progressId, ai::LevelNNHandler::PROFILE_ID);
    EXPECT_EQ(hook->PathToNN(), folder.path() / "learned.dat");
    const int loads = world.activeScene().loadCount;
    WinAndRunAFrame();
    EXPECT_EQ(world.activeScene().loadCount, loads + 1);
    // Binary mode keeps the platform from translating line ends, so the comparison below is byte
    // for byte.
    std::ifstream in(folder.path() / "learned.dat", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), net->ToText());
}

TEST_F(DeveloperHooks, AFailedSaveOfTheNetworkIsLoggedAndTheNextBattleStillStarts) {
    ASSERT_TRUE(level);
    // The inner folder keeps "learned.dat" from being empty, so it can neither be opened as a file
    // nor removed by a plain delete, and the save has to fail.
    std::filesystem::create_directories(folder.path() / "learned.dat" / "busy");  // a folder in the file's place
    auto net = std::make_shared<ai::NN>(std::make_shared<engine::RandomGenerator>(3), 0.1f, 1, 1, std::vector<int>{});
    net->Inits();
    Hook<ai::LevelNNHandler>([&](ai::LevelNNHandler& h) {
        h.SetIsLearn(true);
        h.SetWeightsFile("learned.dat");
        h.Nns()[Teams::Team_1] = net;
    });
    engine::LogCapture log;
    const int loads = world.activeScene().loadCount;
    WinAndRunAFrame();
    EXPECT_TRUE(log.ContainsError("The winning network could not be saved to")) << log.CountErrors();
    EXPECT_EQ(world.activeScene().loadCount, loads + 1);
}

TEST_F(DeveloperHooks, TheLearningLoopGivesUpABattleAfterSeventyEndedTurns) {
    ASSERT_TRUE(level);
    auto* hook = Hook<ai::LevelNNHandler>([](ai::LevelNNHandler& h) { h.SetIsLearn(true); });
    PlaceAHeroOfEachSide(*level);
    // Ending a turn needs a side whose turn it is; until the first turn starts the current team is
    // Undefined and has no place in the loop below.
    ASSERT_TRUE(world.RunUntil([&] { return level->PlayersTurnsController().CurrentTurn() != Teams::Undefined; }, 60));
    const int loads = world.activeScene().loadCount;
    // The current team is asked for again on each pass, because ending a turn can hand the move to
    // the other side.
    for (int turn = 1; turn <= ai::LevelNNHandler::MAX_TURNS; ++turn)
        level->GetLevelTeamData(level->PlayersTurnsController().CurrentTurn()).TurnHandler().EndTurn();
    world.RunFrame();
    // The limit itself is still allowed: after exactly MAX_TURNS ended turns the battle goes on,
    // and one more ended turn brings the reload.
    EXPECT_EQ(world.activeScene().loadCount, loads);
    ASSERT_EQ(hook->Turns(), ai::LevelNNHandler::MAX_TURNS);
    level->GetLevelTeamData(level->PlayersTurnsController().CurrentTurn()).TurnHandler().EndTurn();
    world.RunFrame();
    EXPECT_EQ(world.activeScene().loadCount, loads + 1);
}

}  // namespace
