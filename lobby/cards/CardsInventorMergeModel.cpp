/*
 * Narrows the saved hero cards to those that match the bench's base card, and marks the tiles
 * whose cards are on the bench.
 */
#include "lobby/cards/CardsInventorMergeModel.h"

#include <vector>

#include "lobby/cards/InventoryCardLists.h"
#include "progress/models/ProgressCardModel.h"

namespace lobby {

framework::Sequence<CardModelPtr> CardsInventorMergeModel::GetCardsModels() const {
    // The lambda copies these two pointers instead of capturing this, so walking the sequence
    // needs the card list and the bench alive, but not this model.
    const auto* cards = _cardsIdentifiedItems;
    const auto* bench = _mergeSystem;
    // The bench's base card is read once, as the walk begins.
    auto matching = framework::Sequence<const progress::Card*>::Whole([cards, bench] {
        const progress::Card* base = bench->GetBaseCardToMerge();
        std::vector<const progress::Card*> out;
        // With a base card of tier 2, a tier 2 card of the same type passes and a tier 3 one does
        // not.
        for (const progress::Card& card : cards->Items())
            if (!base || (card.tier == base->tier && card.type == base->type)) out.push_back(&card);
        return out;
    });
    return inventory::ModelsOf<progress::ProgressHeroCardModel>(matching);
}

void CardsInventorMergeModel::OnUpdateVisual(CardInventoryWrapper& tile) const {
    inventory::MarkUsed(tile, _mergeSystem->IsExist(tile.CardModel()->InstanceId()));
}

}  // namespace lobby
