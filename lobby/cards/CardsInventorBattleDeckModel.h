#pragma once
// The hero cards offered for a place of the hero deck: every saved hero card, in display order, those
// standing in the deck marked Used and the others UnUsed.
#include "lobby/cards/CardsInventorAbstractModel.h"
#include "progress/sections/BaseCard.h"
#include "progress/sections/BattleDeck.h"

namespace lobby {

class CardsInventorBattleDeckModel : public CardsInventorAbstractModel {
public:
    // Over the progress's hero cards and its hero deck (read at each rebuild).
    CardsInventorBattleDeckModel(const progress::CardsIdentifiedItems& cardsIdentifiedItems,
                                 progress::BattleDeck& battleDeck)
        : _cardsIdentifiedItems(&cardsIdentifiedItems), _battleDeck(&battleDeck) {}

    framework::Sequence<CardModelPtr> GetCardsModels() const override;
    void OnUpdateVisual(CardInventoryWrapper& tile) const override;

private:
    const progress::CardsIdentifiedItems* _cardsIdentifiedItems;
    progress::BattleDeck* _battleDeck;
};

}  // namespace lobby
