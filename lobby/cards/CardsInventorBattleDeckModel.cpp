/*
 * Chains the shared list pieces into the deck's candidates and marks each tile by looking its card
 * up in the deck.
 */
#include "lobby/cards/CardsInventorBattleDeckModel.h"

#include "lobby/cards/InventoryCardLists.h"
#include "progress/models/ProgressCardModel.h"

namespace lobby {

framework::Sequence<CardModelPtr> CardsInventorBattleDeckModel::GetCardsModels() const {
    return inventory::ModelsOf<progress::ProgressHeroCardModel>(
        inventory::InDisplayOrder(inventory::RecordsOf(*_cardsIdentifiedItems)));
}

void CardsInventorBattleDeckModel::OnUpdateVisual(CardInventoryWrapper& tile) const {
    // The lookup goes by instance id, not by hero, so another copy of a hero in the deck is judged
    // separately.
    inventory::MarkUsed(tile, _battleDeck->IsExist(tile.CardModel()->InstanceId()));
}

}  // namespace lobby
