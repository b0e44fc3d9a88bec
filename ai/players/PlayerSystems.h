#pragma once
// The kinds of opponent player system a battle scene against the computer may carry.
#include "engine/core/Enum.h"

namespace ai {

enum class PlayerSystems {
    ByComplexityAI = 0,
    CustomAI = 1,
};
ENGINE_ENUM(PlayerSystems, "PlayerSystems", ByComplexityAI, CustomAI)

}  // namespace ai
