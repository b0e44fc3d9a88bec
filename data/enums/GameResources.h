#pragma once
// The player's resources: prices and rewards name them.
#include "engine/core/Enum.h"

namespace data {

enum class GameResources {
    Energy = 0,
    Coins = 1,
    Crystals = 2,
};
ENGINE_ENUM(GameResources, "GameResources", Energy, Coins, Crystals)

}  // namespace data
