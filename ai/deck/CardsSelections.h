#pragma once
// The kinds of the computer's deck setting that a battle scene's designer may choose.
#include "engine/core/Enum.h"

namespace ai {

enum class CardsSelections {
    CustomSet = 0,                   // a fixed designer list of cards and tiers (test scenes)
    ByOpponentsCardsComplexity = 1,  // the player's deck answered through the difficulty's enemy-deck rule
};
ENGINE_ENUM(CardsSelections, "CardsSelections", CustomSet, ByOpponentsCardsComplexity)

}  // namespace ai
