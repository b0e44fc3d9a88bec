#pragma once
// The pieces the inventory models are made of: a saved card list read as records when walked, in saved or
// display order, turned into fresh card models, and the "used" mark of a tile.
#include <memory>
#include <type_traits>
#include <vector>

#include "data/cards/CardsEnurableHandler.h"
#include "framework/utils/Sequence.h"
#include "lobby/cards/CardInventoryWrapper.h"
#include "lobby/cards/CardModelPtr.h"

namespace lobby::inventory {

// The records of a saved list (cards or spellsCards), read at each walk, in saved order.
template <class TList>
auto RecordsOf(const TList& list) {
    using Record = std::remove_cvref_t<decltype(*list.Items().begin())>;
    const TList* records = &list;
    return framework::Sequence<const Record*>::Whole([records] {
        std::vector<const Record*> out;
        for (const auto& record : records->Items()) out.push_back(&record);
        return out;
    });
}

// The collection's display order: tier highest first, then rarity highest first, then the card's enum value;
// records equal in all three keep their saved order.
template <class TRecord>
framework::Sequence<const TRecord*> InDisplayOrder(const framework::Sequence<const TRecord*>& records) {
    return data::CardsEnurableHandler::Gropping(records);
}

// A new model of TModel (ProgressHeroCardModel, ProgressSpellCardModel) over each record.
template <class TModel, class TRecord>
framework::Sequence<CardModelPtr> ModelsOf(const framework::Sequence<const TRecord*>& records) {
    return records.Select([](const TRecord* record) -> CardModelPtr { return std::make_shared<TModel>(*record); });
}

// Marks the tile Used when its card is in use, else UnUsed.
inline void MarkUsed(CardInventoryWrapper& tile, bool isUsed) {
    tile.ViewUsedStates().SwitchTo(isUsed ? CardInventoryWrapperUsedStates::UsedStates::Used
                                          : CardInventoryWrapperUsedStates::UsedStates::UnUsed);
}

}  // namespace lobby::inventory
