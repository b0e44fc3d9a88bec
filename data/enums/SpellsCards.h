#pragma once
// The spell cards of the catalogue.
#include "engine/core/Enum.h"

namespace data {

enum class SpellsCards {
    ElixirBottle = 0,
    BattleCry = 1,
    FogOfWar = 2,
    FireBall = 3,
};
ENGINE_ENUM(SpellsCards, "SpellsCards", ElixirBottle, BattleCry, FogOfWar, FireBall)

}  // namespace data
