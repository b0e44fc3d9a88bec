#pragma once
// How a battle ended, always seen from Team_1 (the player).
#include "engine/core/Enum.h"

namespace battle {

enum class LevelEnds {
    Victory = 0,
    Defeat = 1,
};
ENGINE_ENUM(LevelEnds, "LevelEnds", Victory, Defeat)

}  // namespace battle
