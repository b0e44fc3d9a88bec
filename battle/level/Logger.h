#pragma once
// The game's scenes by number, with the name the engine loads each by, and the count of each scene's loads
// since the game started (the lobby offers a large offer on its first load of a run and every twentieth).
// The counts live for the whole run and are never saved.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace battle {

// The scene loader's table. There is no value 2.
enum class Scenes {
    Splash = 0,
    Lobby = 1,
    FindingOpponent = 3,
    Preloader = 4,
    Prologue = 5,
    BattleTutorial = 100,
    BattleAI = 101,
    BattleTwoAI = 102,
    BattleAICustomSet = 103,
};

// The name the engine loads the scene by ("BattleLevelTutorial" for BattleTutorial).
std::string GetSceneName(Scenes scene);
// The scene the engine loads by that name; none for a name of no scene of the table.
std::optional<Scenes> FindSceneByName(std::string_view name);

class Logger {
public:
    Logger() = delete;

    static void LogSceneLoad(Scenes scene);
    // Every scene has an entry, 0 until its first load.
    static const std::map<Scenes, int>& ScenesLoads();
    // Back to no loads (tests: a fresh run).
    static void ResetForTests();

private:
    static std::map<Scenes, int>& Counts();
};

}  // namespace battle
