#pragma once
// Choosing a hero card for a place of the merge bench: a card already on the bench cannot be chosen (the
// button reads "CARD IS IN MERGE DECK"); any other can ("CHOOSE THIS CARD"). The texts are shown as they are.
#include <utility>

#include "lobby/cards/AbstractActionModel.h"
#include "progress/MergeSystem.h"

namespace lobby {

class MergeCardsActionModel : public AbstractActionModel {
public:
    static constexpr const char* TEXT_IN_USE = "CARD IS IN MERGE DECK";
    static constexpr const char* TEXT_FREE = "CHOOSE THIS CARD";

    // Over the dialog, the choice action and the lobby's merge bench, which outlives the models made for it.
    MergeCardsActionModel(ChooseCardModalUI* chooseCardModalUI, ChooseAction onClickChooseActive,
                          const progress::MergeSystem& mergeSystem)
        : AbstractActionModel(chooseCardModalUI, std::move(onClickChooseActive)), _mergeSystem(&mergeSystem) {}

    void OnClickItemCardsInventory(CardInventoryWrapper& tile) override;

private:
    const progress::MergeSystem* _mergeSystem;
};

}  // namespace lobby
