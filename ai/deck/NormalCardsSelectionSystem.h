#pragma once
// The normal enemy deck: one card a tier higher than the player's, cards of one level above the player's in
// the draw.
#include "ai/deck/AbstractCardsSelectionSystem.h"

namespace ai {

class NormalCardsSelectionSystem : public AbstractCardsSelectionSystem {
public:
    int MAX_DELTA_LEVEL() const override { return 1; }
    int MAX_COUNT_CARDS_WITH_BIGGER_TIER() const override { return 1; }
    int MAX_DELTA_BIGGER_TIER() const override { return 1; }
};

}  // namespace ai
