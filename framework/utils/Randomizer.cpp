#include "framework/utils/Randomizer.h"

#include "engine/core/Random.h"

namespace framework {

bool Randomizer::Drop(float percent) { return engine::Random::Range(0.f, 100.f) <= percent; }

}  // namespace framework
