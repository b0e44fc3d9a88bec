#pragma once
// The hard enemy deck: one card a tier higher than the player's, cards of up to two levels above the player's
// in the draw.
#include "ai/deck/AbstractCardsSelectionSystem.h"

namespace ai {

class HardCardsSelectionSystem : public AbstractCardsSelectionSystem {
public:
    int MAX_DELTA_LEVEL() const override { return 2; }
    int MAX_COUNT_CARDS_WITH_BIGGER_TIER() const override { return 1; }
    int MAX_DELTA_BIGGER_TIER() const override { return 1; }
};

}  // namespace ai
