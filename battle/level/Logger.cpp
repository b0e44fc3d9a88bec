/*
 * Keeps one table of scenes and names, which serves the lookups both ways and also seeds the load
 * counters. A scene missing from the table therefore has neither a name nor a counter.
 */
#include "battle/level/Logger.h"

namespace battle {

namespace {

const std::map<Scenes, std::string>& SceneNames() {
    static const std::map<Scenes, std::string> names = {
        {Scenes::Splash, "Splash"},
        {Scenes::Lobby, "Lobby"},
        {Scenes::FindingOpponent, "FindingOpponent"},
        {Scenes::Preloader, "Preloader"},
        {Scenes::Prologue, "Prologue"},
        {Scenes::BattleTutorial, "BattleLevelTutorial"},
        {Scenes::BattleAI, "BattleLevelAI"},
        {Scenes::BattleTwoAI, "BattleLevelTwoAI"},
        {Scenes::BattleAICustomSet, "BattleLevelAI_TestCustomCards"},
    };
    return names;
}

}  // namespace

// Throws std::out_of_range for a value outside the table, such as a cast 2.
std::string GetSceneName(Scenes scene) { return SceneNames().at(scene); }

std::optional<Scenes> FindSceneByName(std::string_view name) {
    // A linear search for an exact, case-sensitive match.
    for (const auto& [scene, sceneName] : SceneNames())
        if (sceneName == name) return scene;
    return std::nullopt;
}

std::map<Scenes, int>& Logger::Counts() {
    // Built once, on first use. The zeros are needed because LogSceneLoad uses at(), which throws
    // for a missing key.
    static std::map<Scenes, int> counts = [] {
        std::map<Scenes, int> zero;
        for (const auto& [scene, name] : SceneNames()) zero[scene] = 0;
        return zero;
    }();
    return counts;
}

void Logger::LogSceneLoad(Scenes scene) { Counts().at(scene) += 1; }

const std::map<Scenes, int>& Logger::ScenesLoads() { return Counts(); }

void Logger::ResetForTests() {
    // Sets the counts to zero but keeps the entries, for the same reason.
    for (auto& [scene, count] : Counts()) count = 0;
}

}  // namespace battle
