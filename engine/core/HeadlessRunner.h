#pragma once
// Runs a registered scene with no window, no audio and no network, on a manual clock of a fixed frame
// length: the same scene and seed give the same frames. Tests and the balance tool drive the game with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace engine {

class HeadlessRunner {
public:
    explicit HeadlessRunner(double frameLength = 1.0 / 60.0, std::uint32_t seed = 1);
    ~HeadlessRunner();

    World& world() { return *_world; }
    // Loads the scene now (its creation calls run before this returns).
    void Load(const std::string& scene);
    void RunFrames(int count) { _world->RunFrames(count); }
    void RunSeconds(double seconds) { _world->RunSeconds(seconds); }
    // Runs until the condition holds or the game-time budget is spent; false on the budget.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

private:
    double _frameLength;
    std::unique_ptr<World> _world;
};

}  // namespace engine
