/*
 * Changes and searches deck places; the id is stored before the event is raised, so listeners
 * already see the new state.
 */
#include "progress/sections/BattleDeck.h"

namespace progress {

void PlaceCard::Place(int cardId) {
    progressCardId = cardId;
    onPlaced.Raise(cardId);
}

void PlaceCard::Clear() {
    progressCardId = -1;
    onClear.Raise();
}

PlaceCard* BattleDeck::Find(int cardId) {
    for (auto& place : _cardPlaces)
        if (place.progressCardId == cardId) return &place;
    return nullptr;
}

}  // namespace progress
