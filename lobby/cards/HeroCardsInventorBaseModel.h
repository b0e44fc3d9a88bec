#pragma once
// The collection's list of hero cards: every saved hero card, in display order, without marks.
#include "lobby/cards/CardsInventorAbstractModel.h"
#include "progress/sections/BaseCard.h"

namespace lobby {

class HeroCardsInventorBaseModel : public CardsInventorAbstractModel {
public:
    // Over the progress's hero cards (the list, not its records: they are read at each rebuild).
    explicit HeroCardsInventorBaseModel(const progress::CardsIdentifiedItems& cardsIdentifiedItems)
        : _cardsIdentifiedItems(&cardsIdentifiedItems) {}

    framework::Sequence<CardModelPtr> GetCardsModels() const override;
    void OnUpdateVisual(CardInventoryWrapper&) const override {}

private:
    const progress::CardsIdentifiedItems* _cardsIdentifiedItems;
};

}  // namespace lobby
