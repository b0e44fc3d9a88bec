#pragma once
// The battle scene with the player's saved progress in a fresh temporary data folder, and the battle's
// service slots watched by the test. The slots go back to their stand-ins after each test; a test that needs
// a slot set before the level is made (the level makes its connection watcher when it is made) sets it in a
// base listed before this fixture.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/level/BattleServices.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "progress/Progress.h"
#include "tests/engine/platform/TempFolder.h"

namespace battletest {

// The slots of the battle's services back to their stand-ins when the test ends.
struct ServiceSlotsReset {
    ~ServiceSlotsReset() { BattleServices::Reset(); }
};

// A random source that always answers the lowest (or the highest) possible value and writes down every
// integer range asked of it, as "lo..hi" with the upper end excluded.
class EdgeRandom : public engine::IRandomSource {
public:
    explicit EdgeRandom(bool highest) : _highest(highest) {}
    float Value() override { return _highest ? 1.0f : 0.0f; }
    float Range(float minInclusive, float maxInclusive) override { return _highest ? maxInclusive : minInclusive; }
    int Range(int minInclusive, int maxExclusive) override {
        asked.push_back(std::to_string(minInclusive) + ".." + std::to_string(maxExclusive));
        return _highest ? maxExclusive - 1 : minInclusive;
    }
    std::vector<std::string> asked;

private:
    bool _highest;
};

// Puts an edge random source in place for the test's life.
class UseEdgeRandom {
public:
    explicit UseEdgeRandom(bool highest) : source(std::make_shared<EdgeRandom>(highest)) {
        engine::Random::SetSource(source);
    }
    ~UseEdgeRandom() { engine::Random::ResetSource(); }
    std::shared_ptr<EdgeRandom> source;
};

template <class TLevel = LevelController>
class LevelFixtureOf : protected ServiceSlotsReset, public BattleSceneFixtureOf<TLevel> {
protected:
    LevelFixtureOf() {
        engine::DataFolder::SetOverride(folder.path());
        progress::Progress::Forget();
        BattleServices::loadScene = [this](const std::string& scene) { loadedScenes.push_back(scene); };
    }
    ~LevelFixtureOf() override {
        BattleServices::loadScene = [](const std::string&) {};
        // Forgotten first, so that its destruction with the world saves nothing anywhere.
        progress::Progress::Forget();
        engine::SettingsStore::CloseDefault();
        engine::DataFolder::SetOverride({});
    }

    static progress::Progress& P() { return *progress::Progress::Instance(); }

    engine::testing::TempFolder folder;
    std::vector<std::string> loadedScenes;  // BattleServices::loadScene calls
};

using LevelFixture = LevelFixtureOf<>;

}  // namespace battletest
