/*
 * Chains three inventory helpers: it takes the saved spell records, sorts them for display and
 * wraps them as card models.
 */
#include "lobby/cards/SpellCardsInventorBaseModel.h"

#include "lobby/cards/InventoryCardLists.h"
#include "progress/models/ProgressCardModel.h"

namespace lobby {

framework::Sequence<CardModelPtr> SpellCardsInventorBaseModel::GetCardsModels() const {
    return inventory::ModelsOf<progress::ProgressSpellCardModel>(
        inventory::InDisplayOrder(inventory::RecordsOf(*_cardsIdentifiedItems)));
}

}  // namespace lobby
