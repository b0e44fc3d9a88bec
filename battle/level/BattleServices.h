#pragma once
// What the battle uses of the subsystems above it (the rating, the chest slots, the scene flow, ...). The
// battle owns these small slots; the higher layers plug their services in at start-up, and until then each
// answers with a harmless stand-in, so a battle runs on its own (tests, tools).
#include <functional>
#include <string>

namespace battle {

class BattleServices {
public:
    BattleServices() = delete;

    // Whether at least one chest slot of the saved progress is free (the result panel's chest rows).
    static inline std::function<bool()> isExistFreeSlots = [] { return true; };
    // Loads a scene by its name through the preloader (the result panel's OK button).
    static inline std::function<void(const std::string& scene)> loadSceneWithPreloader = [](const std::string&) {};
    // Loads a scene by its name directly.
    static inline std::function<void(const std::string& scene)> loadScene = [](const std::string&) {};

    // Back to the stand-ins (tests).
    static void Reset() {
        isExistFreeSlots = [] { return true; };
        loadSceneWithPreloader = [](const std::string&) {};
        loadScene = [](const std::string&) {};
    }
};

}  // namespace battle
