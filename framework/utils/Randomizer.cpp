/*
 * Decides a percent chance by comparing one uniform draw with the threshold.
 */
#include "framework/utils/Randomizer.h"

#include "engine/core/Random.h"

namespace framework {

bool Randomizer::Drop(float percent) {
    const float draw = engine::Random::Range(0.f, 100.f);
    return percent > 0 && draw <= percent;
}

}  // namespace framework
