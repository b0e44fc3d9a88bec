#pragma once
// What a card inventory lists, in which order, and which of its tiles carry the "used" mark: an
// exchangeable model made anew each time a list opens for a purpose (the collection, a deck place, a merge
// place). Models read the saved cards at each rebuild and make a fresh card model per record.
#include "framework/utils/Sequence.h"
#include "lobby/cards/CardModelPtr.h"

namespace lobby {

class CardInventoryWrapper;

class CardsInventorAbstractModel {
public:
    virtual ~CardsInventorAbstractModel() = default;

    // The cards to list, in display order; read when walked (once per rebuild).
    virtual framework::Sequence<CardModelPtr> GetCardsModels() const = 0;
    // Called once for each new tile after it is set up: marks it, or does nothing.
    virtual void OnUpdateVisual(CardInventoryWrapper& tile) const = 0;
};

}  // namespace lobby
