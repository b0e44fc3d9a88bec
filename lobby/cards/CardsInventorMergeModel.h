#pragma once
// The hero cards offered for a place of the merge bench, in saved order: every saved hero card while the
// bench is empty; once it holds a card, only the cards of that card's tier and hero (the bench's own cards
// among them). The cards on the bench are marked Used, the others UnUsed.
#include "lobby/cards/CardsInventorAbstractModel.h"
#include "progress/MergeSystem.h"
#include "progress/sections/BaseCard.h"

namespace lobby {

class CardsInventorMergeModel : public CardsInventorAbstractModel {
public:
    // Over the progress's hero cards and the lobby's merge bench, which outlives the lists made for it.
    CardsInventorMergeModel(const progress::CardsIdentifiedItems& cardsIdentifiedItems,
                            const progress::MergeSystem& mergeSystem)
        : _cardsIdentifiedItems(&cardsIdentifiedItems), _mergeSystem(&mergeSystem) {}

    framework::Sequence<CardModelPtr> GetCardsModels() const override;
    void OnUpdateVisual(CardInventoryWrapper& tile) const override;

private:
    const progress::CardsIdentifiedItems* _cardsIdentifiedItems;
    const progress::MergeSystem* _mergeSystem;
};

}  // namespace lobby
