#pragma once
// How a battle ended, always seen from Team_1 (the player). It keys the battle rewards data set, so it lives
// with the data; the battle uses it under its own name.
#include "engine/core/Enum.h"

namespace data {

enum class LevelEnds {
    Victory = 0,  // Team_2 has no card left
    Defeat = 1,   // Team_1 has no card left
};
ENGINE_ENUM(LevelEnds, "LevelEnds", Victory, Defeat)

}  // namespace data
