#pragma once
// The small view of a hero card reward: the hero card at tier 1 and "x" with the number of copies.
#include "battle/cards/HeroCard.h"
#include "data/enums/Cards.h"
#include "lobby/rewards/AbstractCardRewardVisualizer.h"

namespace lobby {

class HeroCardRewardVisualizer : public AbstractCardRewardVisualizer<battle::HeroCard, data::Cards> {};

}  // namespace lobby
