// The game's command as a player starts it: without a display, and beside a game that already runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/DataFolderLock.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/tools/RunProgram.h"

namespace {
std::string GamePath() { return std::string(GAME_BINARY_DIR) + "/app/cardbattle"; }

class CardBattleCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(GamePath())) GTEST_SKIP() << "the game is not built: " << GamePath();
    }
    // The game's environment: its own data folder and the assets; the sanitizers' leak report at exit is left
    // out, as the system's video libraries keep some memory to the end.
    std::map<std::string, std::optional<std::string>> Environment() const {
        return {{"GAME_DATA_DIR", data.path().string()},
                {"GAME_ASSETS_DIR", std::string(GAME_SOURCE_DIR) + "/assets"},
                {"ASAN_OPTIONS", "detect_leaks=0"},
                {"SDL_AUDIODRIVER", "dummy"}};
    }
    engine::testing::TempFolder data;
};
}  // namespace

TEST_F(CardBattleCommandTest, WithoutADisplayItSaysWhatToDoAndFails) {
    for (const char* driver : {"", "x11"}) {
        SCOPED_TRACE(std::string("SDL_VIDEODRIVER '") + driver + "'");
        auto env = Environment();
        env["DISPLAY"] = std::nullopt;
        env["WAYLAND_DISPLAY"] = std::nullopt;
        env["SDL_VIDEODRIVER"] = *driver ? std::optional<std::string>(driver) : std::nullopt;
        const auto run = testing_tools::RunProgram({GamePath()}, 30000, env);
        ASSERT_TRUE(run.exited) << "the game ran on without a display\n" << run.errors;
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.errors.find("needs a display"), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find("xvfb-run -a bash scripts/play.sh"), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find("--headless"), std::string::npos) << run.errors;
    }
}

TEST_F(CardBattleCommandTest, ASecondGameOnTheSameDataFolderRefusesToRun) {
    const std::vector<std::string> args{GamePath(), "--headless", "--frames", "2"};
    {
        auto running = engine::DataFolderLock::TryAcquire(data.path());  // a game that runs on the folder
        ASSERT_TRUE(running.has_value());
        const auto run = testing_tools::RunProgram(args, 30000, Environment());
        ASSERT_TRUE(run.exited) << run.errors;
        EXPECT_EQ(run.status, 3) << run.errors;
        EXPECT_NE(run.errors.find("already running"), std::string::npos) << run.errors;
    }
    const auto run = testing_tools::RunProgram(args, 30000, Environment());
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_EQ(run.status, 0) << "the folder is free again\n" << run.errors;
}

TEST_F(CardBattleCommandTest, TheBalanceSceneOpensHeadlessAndWritesItsStatisticsToTheLog) {
    const auto run = testing_tools::RunProgram(
        {GamePath(), "--headless", "--frames", "1500", "--scene", "BattleLevelTwoAI"}, 240000, Environment());
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("Statistics: [10] TIER: 1"), std::string::npos) << run.errors.substr(0, 4000);
}

TEST_F(CardBattleCommandTest, AnUnknownSceneIsRefusedWithTheNamesOfTheScenes) {
    const auto run = testing_tools::RunProgram({GamePath(), "--headless", "--scene", "Arena"}, 30000, Environment());
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_EQ(run.status, 2) << run.errors;
    EXPECT_NE(run.errors.find("unknown scene Arena"), std::string::npos) << run.errors;
    for (const char* name : {"BattleLevelAI", "BattleLevelTutorial", "BattleLevelTwoAI", "Lobby"})
        EXPECT_NE(run.errors.find(name), std::string::npos) << name << " is not named\n" << run.errors;
}

// Each battle a player can be sent to, and the lobby with its services, opens by its name on the saved
// progress of a first run (the default deck), plays its opening and first turns headless and draws them.
TEST_F(CardBattleCommandTest, EveryBattleSceneOpensByItsNameOnTheSavedProgress) {
    for (const char* scene : {"BattleLevelAI", "BattleLevelTutorial", "Lobby"}) {
        SCOPED_TRACE(scene);
        const auto shot = data.path() / (std::string(scene) + ".png");
        const auto run = testing_tools::RunProgram(
            {GamePath(), "--headless", "--frames", "600", "--screenshot", shot.string(), "--scene", scene}, 120000,
            Environment());
        ASSERT_TRUE(run.exited) << run.errors;
        EXPECT_EQ(run.status, 0) << run.errors.substr(0, 4000);
        EXPECT_EQ(run.errors.find("unknown scene"), std::string::npos) << run.errors.substr(0, 4000);
        EXPECT_TRUE(std::filesystem::exists(shot)) << run.errors.substr(0, 4000);
    }
}
