/*
 * Passes the deck request on to the rule that matches the difficulty at the moment of the call.
 */
#include "ai/deck/ByOpponentsCardsComplexityCardsSelection.h"

#include "ai/difficulty/ComplexitySystem.h"

namespace ai {

AbstractCardsSelection::CardModels ByOpponentsCardsComplexityCardsSelection::SelectCards(
    const CardModels& opponentCards, const AvailableCards& availableCards) const {
    // The rule object is a temporary and may die here, because the returned sequence holds copies
    // of its limits and not the rule.
    return ComplexitySystem::GetCarsSelectSystemByComplexity()->SelectCardsByOpponentsCards(opponentCards,
                                                                                            availableCards);
}

}  // namespace ai
