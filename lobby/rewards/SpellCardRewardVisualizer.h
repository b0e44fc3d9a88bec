#pragma once
// The small view of a spell card reward: the spell card at tier 1 and "x" with the number of copies.
#include "battle/cards/SpellCard.h"
#include "data/enums/SpellsCards.h"
#include "lobby/rewards/AbstractCardRewardVisualizer.h"

namespace lobby {

class SpellCardRewardVisualizer : public AbstractCardRewardVisualizer<battle::SpellCard, data::SpellsCards> {};

}  // namespace lobby
