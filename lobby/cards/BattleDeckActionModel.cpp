/*
 * Looks the highlighted card up in the deck by instance id at each highlight, so the button
 * follows the deck's current content.
 */
#include "lobby/cards/BattleDeckActionModel.h"

#include "framework/localization/Localizer.h"
#include "lobby/cards/CardInventoryWrapper.h"

namespace lobby {

void BattleDeckActionModel::OnClickItemCardsInventory(CardInventoryWrapper& tile) {
    const bool isInUse = _battleDeck->IsExist(tile.CardModel()->InstanceId());
    SetChooseButton(isInUse, framework::Localizer::Localize(isInUse ? KEY_IN_USE : KEY_FREE));
}

}  // namespace lobby
