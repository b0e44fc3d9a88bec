#pragma once
// The easy enemy deck: every card at the player card's relative tier, drawn only among cards that drop at the
// player's own level or below.
#include "ai/deck/AbstractCardsSelectionSystem.h"

namespace ai {

class EasyCardsSelectionSystem : public AbstractCardsSelectionSystem {
public:
    int MAX_DELTA_LEVEL() const override { return 0; }
    int MAX_COUNT_CARDS_WITH_BIGGER_TIER() const override { return 0; }
    int MAX_DELTA_BIGGER_TIER() const override { return 0; }
};

}  // namespace ai
