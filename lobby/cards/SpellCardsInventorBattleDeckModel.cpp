/*
 * Lists the saved spell records as card models and marks each tile by looking up its card in the
 * deck.
 */
#include "lobby/cards/SpellCardsInventorBattleDeckModel.h"

#include "lobby/cards/InventoryCardLists.h"
#include "progress/models/ProgressCardModel.h"

namespace lobby {

framework::Sequence<CardModelPtr> SpellCardsInventorBattleDeckModel::GetCardsModels() const {
    return inventory::ModelsOf<progress::ProgressSpellCardModel>(inventory::RecordsOf(*_spellCardsIdentifiedItems));
}

// Matches by instance id, so the mark belongs to one saved card.
void SpellCardsInventorBattleDeckModel::OnUpdateVisual(CardInventoryWrapper& tile) const {
    inventory::MarkUsed(tile, _battleDeck->IsExist(tile.CardModel()->InstanceId()));
}

}  // namespace lobby
