#pragma once
// Card rarities, lowest first; card displays take their colour from RarityConfig.
#include "engine/core/Enum.h"

namespace data {

enum class Rarity {
    Common = 0,
    UnCommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythic = 5,
    Exotic = 6,
};
ENGINE_ENUM(Rarity, "Rarity", Common, UnCommon, Rare, Epic, Legendary, Mythic, Exotic)

}  // namespace data
