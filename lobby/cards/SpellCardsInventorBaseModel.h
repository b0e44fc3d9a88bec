#pragma once
// The collection's list of spell cards: every saved spell card, in display order, without marks.
#include "lobby/cards/CardsInventorAbstractModel.h"
#include "progress/sections/BaseCard.h"

namespace lobby {

class SpellCardsInventorBaseModel : public CardsInventorAbstractModel {
public:
    // Over the progress's spell cards (the list, not its records: they are read at each rebuild).
    explicit SpellCardsInventorBaseModel(const progress::SpellsCardsIdentifiedItems& cardsIdentifiedItems)
        : _cardsIdentifiedItems(&cardsIdentifiedItems) {}

    framework::Sequence<CardModelPtr> GetCardsModels() const override;
    void OnUpdateVisual(CardInventoryWrapper&) const override {}

private:
    const progress::SpellsCardsIdentifiedItems* _cardsIdentifiedItems;
};

}  // namespace lobby
