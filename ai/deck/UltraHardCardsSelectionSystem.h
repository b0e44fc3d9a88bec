#pragma once
// The hardest enemy deck: two cards two tiers higher than the player's, cards of up to three levels above the
// player's in the draw.
#include "ai/deck/AbstractCardsSelectionSystem.h"

namespace ai {

class UltraHardCardsSelectionSystem : public AbstractCardsSelectionSystem {
public:
    int MAX_DELTA_LEVEL() const override { return 3; }
    int MAX_COUNT_CARDS_WITH_BIGGER_TIER() const override { return 2; }
    int MAX_DELTA_BIGGER_TIER() const override { return 2; }
};

}  // namespace ai
