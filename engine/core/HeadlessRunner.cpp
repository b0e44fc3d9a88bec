/*
 * Builds a world on a manual clock, seeds the global random generator, and turns a time budget
 * into a count of frames.
 */
#include "engine/core/HeadlessRunner.h"

#include <cmath>

#include "engine/core/Random.h"

namespace engine {

HeadlessRunner::HeadlessRunner(double frameLength, std::uint32_t seed)
    : _frameLength(frameLength), _world(std::make_unique<World>(std::make_unique<ManualClock>(frameLength))) {
    Random::InitState(seed);
}

HeadlessRunner::~HeadlessRunner() {
    _world->SendApplicationQuit();
    _world.reset();
}

void HeadlessRunner::Load(const std::string& scene) { _world->LoadSceneNow(scene); }

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // Rounds up, so a part of a frame counts as a whole one: 0.25 s at a frame length of 0.1 s
    // gives 3 frames.
    const int frames = static_cast<int>(std::ceil(maxSeconds / _frameLength));
    return _world->RunUntil(condition, frames);
}

}  // namespace engine
