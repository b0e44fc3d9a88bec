#pragma once
// The deck setting of the battle against the computer: the player's deck answered through the enemy-deck
// rule of the current difficulty.
#include "ai/deck/AbstractCardsSelection.h"

namespace ai {

class ByOpponentsCardsComplexityCardsSelection : public AbstractCardsSelection {
public:
    CardsSelections Type() const override { return CardsSelections::ByOpponentsCardsComplexity; }
    CardModels SelectCards(const CardModels& opponentCards,
                           const AvailableCards& availableCards) const override;
    std::string KindName() const override { return "ByOpponentsCardsComplexityCardsSelection"; }
};

}  // namespace ai
