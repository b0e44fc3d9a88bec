#pragma once
// A card reward not drawn yet: any card, a card of a given rarity, or a card of a rarity drawn by weights.
#include "engine/core/Enum.h"

namespace data {

enum class CardsTypes {
    Random = 0,
    RandomByRarity = 1,
    RandomByPercentsDropsRarity = 2,
};
ENGINE_ENUM(CardsTypes, "CardsTypes", Random, RandomByRarity, RandomByPercentsDropsRarity)

}  // namespace data
