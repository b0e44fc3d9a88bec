/*
 * Looks up the tapped card's instance id on the bench and sets the choose button's state and text
 * from it.
 */
#include "lobby/cards/MergeCardsActionModel.h"

#include "lobby/cards/CardInventoryWrapper.h"

namespace lobby {

void MergeCardsActionModel::OnClickItemCardsInventory(CardInventoryWrapper& tile) {
    const bool isInUse = _mergeSystem->IsExist(tile.CardModel()->InstanceId());
    SetChooseButton(isInUse, isInUse ? TEXT_IN_USE : TEXT_FREE);
}

}  // namespace lobby
