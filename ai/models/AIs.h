#pragma once
// The kinds of computer strategy: the three difficulty levels, the tutorial's scripted opponent and the
// test scenes' one-spell opponent.
#include "engine/core/Enum.h"

namespace ai {

enum class AIs {
    Easy = 0,
    Normal = 1,
    Hard = 2,
    Tutorial = 100,
    UseOnlyOneSpell = 101,
};
ENGINE_ENUM(AIs, "AIs", Easy, Normal, Hard, Tutorial, UseOnlyOneSpell)

}  // namespace ai
