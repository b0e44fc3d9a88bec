// The scene loader: the scene table, the order of a switch's news, the road through the preloader with the
// start-up's save before each of its two switches, and a listener that fails.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/flow/SceneLoader.h"
#include "battle/level/Logger.h"
#include "engine/platform/SettingsStore.h"
#include "tests/app/startup/StartUpFixture.h"

namespace startuptest {
namespace {

using app::SceneLoader;

// Checks scene numbers and names against a fixed table, then follows switches by writing down each
// piece of news with the scene that was current when it came. A switch announces loading, changes
// the current scene, makes the request and announces loaded, all inside the call, while the engine
// changes its active scene only at the end of the frame. The tests therefore check once right
// after the call and again after a frame. Saves are seen by comparing the stored player text
// before and after a switch.
TEST(SceneLoaderTable, EverySceneByNumberAndByTheNameTheEngineLoads) {
    struct Case {
        Scenes scene;
        int value;
        const char* name;
    };
    // Keep the rows in ascending number: they are compared, in order, with the scenes the load
    // counter lists. A new scene needs a row here, or that comparison fails.
    const std::vector<Case> table = {
        {Scenes::Splash, 0, "Splash"},
        {Scenes::Lobby, 1, "Lobby"},
        {Scenes::FindingOpponent, 3, "FindingOpponent"},
        {Scenes::Preloader, 4, "Preloader"},
        {Scenes::Prologue, 5, "Prologue"},
        {Scenes::BattleTutorial, 100, "BattleLevelTutorial"},
        {Scenes::BattleAI, 101, "BattleLevelAI"},
        {Scenes::BattleTwoAI, 102, "BattleLevelTwoAI"},
        {Scenes::BattleAICustomSet, 103, "BattleLevelAI_TestCustomCards"},
    };
    std::vector<Scenes> listed;
    for (const Case& c : table) {
        EXPECT_EQ(static_cast<int>(c.scene), c.value) << c.name;
        EXPECT_EQ(SceneLoader::GetSceneName(c.scene), c.name);
        EXPECT_EQ(SceneLoader::FindByName(c.name), c.scene) << c.name;
        listed.push_back(c.scene);
    }
    // The table is every scene there is (none numbered 2): the load counter holds exactly these.
    std::vector<Scenes> counted;
    for (const auto& [scene, loads] : battle::Logger::ScenesLoads()) counted.push_back(scene);
    EXPECT_EQ(counted, listed);
    // The lookup needs the exact engine name: the enumerator's name, another letter case or a
    // trailing space finds nothing.
    for (const char* name : {"BattleTutorial", "BattleAI", "lobby", "", "Splash "})
        EXPECT_EQ(SceneLoader::FindByName(name), std::nullopt) << "'" << name << "' names no scene";
}

// Records the loader's news as text lines, so one comparison checks the order, the scene named and
// the state at that moment.
class SceneLoaderSwitch : public StartUpFixture {
protected:
    SceneLoaderSwitch() {
        _loading = SceneLoader::OnSceneLoading().Subscribe([this](Scenes scene) {
            heard.push_back("loading " + SceneLoader::GetSceneName(scene) + ", current " +
                            SceneLoader::GetSceneName(SceneLoader::Current()));
        });
        _loaded = SceneLoader::OnSceneLoaded().Subscribe([this](Scenes scene) {
            // Looking for the scene's object while the news is being told shows whether the engine
            // has already built the scene or has only been asked for it.
            heard.push_back("loaded " + SceneLoader::GetSceneName(scene) + ", current " +
                            SceneLoader::GetSceneName(SceneLoader::Current()) + ", its objects " +
                            (engine::GameObject::Find(SceneLoader::GetSceneName(scene) + "StandIn") ? "made" : "not made"));
        });
    }
    static std::string Stored(const std::string& key) {
        // The fallback text makes a key that was never saved differ from one saved with empty
        // text.
        return engine::SettingsStore::Default().GetString(key, "<none>");
    }

    std::vector<std::string> heard;

private:
    // Declared after the list they write to, so they are destroyed first and no news can reach a
    // list that is gone.
    engine::ScopedSubscription _loading, _loaded;
};

TEST_F(SceneLoaderSwitch, TheNewsBeforeAndAfterTheRequestAndTheSceneAtTheEndOfTheFrame) {
    SceneLoader::LoadScene(Scenes::Lobby);
    EXPECT_EQ(heard, (std::vector<std::string>{"loading Lobby, current Splash",
                                               "loaded Lobby, current Lobby, its objects not made"}));
    // The loader is already at the lobby here, although the engine gets there only with the frame
    // below.
    EXPECT_EQ(SceneLoader::Current(), Scenes::Lobby);
    Frame();
    EXPECT_EQ(world.activeScene().name, "Lobby");
    EXPECT_NE(engine::GameObject::Find("LobbyStandIn"), nullptr);

    // A scene the engine does not have: the request throws after Current is set, before onSceneLoaded.
    heard.clear();
    // The failed request does not put the current scene back, so after the exception the loader
    // names a scene the engine never entered.
    EXPECT_THROW(SceneLoader::LoadScene(Scenes::BattleAICustomSet), std::invalid_argument);
    EXPECT_EQ(heard, std::vector<std::string>{"loading BattleLevelAI_TestCustomCards, current Lobby"});
    EXPECT_EQ(SceneLoader::Current(), Scenes::BattleAICustomSet);
}

TEST_F(SceneLoaderSwitch, ThePreloadersRoadIsTwoSwitchesEachSavedBefore) {
    app::Splash::BaseWithoutPauses();  // the save hook, as the start-up installs it
    // Changes the player so that a save writes different text; without this the comparison with
    // the earlier text could not reveal one.
    P().player.mmr = 11;
    const std::string before = Stored("1_player");

    SceneLoader::LoadSceneWithPreloader(Scenes::Lobby);
    EXPECT_EQ(heard, (std::vector<std::string>{"loading Preloader, current Splash",
                                               "loaded Preloader, current Preloader, its objects not made"}));
    EXPECT_EQ(SceneLoader::PreloaderTargetSceneLoad(), Scenes::Lobby);
    const std::string atPreloader = Stored("1_player");
    EXPECT_NE(atPreloader, before) << "saved before the switch to the preloader";

    // A second change, made while the preloader is up. The stored text must stay as it was through
    // the next ten frames, since only a switch saves, and must differ after the switch to the
    // target.
    P().player.mmr = 12;
    RunFrames(10);
    EXPECT_EQ(world.activeScene().name, "Preloader");
    EXPECT_EQ(SceneLoader::Current(), Scenes::Preloader);
    EXPECT_EQ(heard.size(), 2u) << "the target waits for the preloader";
    EXPECT_EQ(Stored("1_player"), atPreloader);

    // The test takes the preloader's part and asks for the stored target itself, so the second
    // switch comes at a known point.
    SceneLoader::LoadScene(SceneLoader::PreloaderTargetSceneLoad());  // the preloader's wait ends
    // Each switch adds two lines, loading and loaded, so the whole road makes four.
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[2], "loading Lobby, current Preloader");
    EXPECT_NE(Stored("1_player"), atPreloader) << "saved again before the switch to the target";
    Frame();
    EXPECT_EQ(world.activeScene().name, "Lobby");
}

TEST_F(SceneLoaderSwitch, AFailingListenerOfTheSwitchIsLoggedAndTheSwitchHappens) {
    // Subscribed after the fixture's own listeners and dropped at the end of the test. Its
    // exception must stay inside the loader, which logs the text and goes on with the request.
    engine::ScopedSubscription failing(
        SceneLoader::OnSceneLoading().Subscribe([](Scenes) { throw std::runtime_error("the disk is full"); }));

    SceneLoader::LoadScene(Scenes::Lobby);

    EXPECT_TRUE(log.ContainsError("A listener of onSceneLoading failed before the switch to Lobby: the disk is full"));
    EXPECT_EQ(SceneLoader::Current(), Scenes::Lobby);
    // The loaded news still comes after the failure, so listeners waiting for the end of the
    // switch are not left out.
    EXPECT_EQ(heard.back(), "loaded Lobby, current Lobby, its objects not made");
    Frame();
    EXPECT_EQ(world.activeScene().name, "Lobby");
}

}  // namespace
}  // namespace startuptest
