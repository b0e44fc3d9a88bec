#pragma once
// The chest kinds; ChestsConfig describes each.
#include "engine/core/Enum.h"

namespace data {

enum class Chests {
    Silver = 0,
    Golden = 1,
    Ruby = 2,
    Emerald = 3,
    Sapphire = 4,
};
ENGINE_ENUM(Chests, "Chests", Silver, Golden, Ruby, Emerald, Sapphire)

}  // namespace data
