/*
 * Chains the shared list pieces: the saved records, put in display order, each turned into a hero
 * card model.
 */
#include "lobby/cards/HeroCardsInventorBaseModel.h"

#include "lobby/cards/InventoryCardLists.h"
#include "progress/models/ProgressCardModel.h"

namespace lobby {

framework::Sequence<CardModelPtr> HeroCardsInventorBaseModel::GetCardsModels() const {
    return inventory::ModelsOf<progress::ProgressHeroCardModel>(
        inventory::InDisplayOrder(inventory::RecordsOf(*_cardsIdentifiedItems)));
}

}  // namespace lobby
