#pragma once
// Choosing a card for a place of a battle deck: a card already standing in that deck cannot be chosen (the
// button reads the text of "CARD_IS_IN_BATTLE_DECK"); any other can ("CHOOSE_THIS_CARD").
#include <utility>

#include "lobby/cards/AbstractActionModel.h"
#include "progress/sections/BattleDeck.h"

namespace lobby {

class BattleDeckActionModel : public AbstractActionModel {
public:
    static constexpr const char* KEY_IN_USE = "CARD_IS_IN_BATTLE_DECK";
    static constexpr const char* KEY_FREE = "CHOOSE_THIS_CARD";

    // Over the dialog, the choice action and the saved deck of the row (a section of the progress).
    BattleDeckActionModel(ChooseCardModalUI* chooseCardModalUI, ChooseAction onClickChooseActive,
                          progress::BattleDeck& battleDeck)
        : AbstractActionModel(chooseCardModalUI, std::move(onClickChooseActive)), _battleDeck(&battleDeck) {}

    void OnClickItemCardsInventory(CardInventoryWrapper& tile) override;

private:
    progress::BattleDeck* _battleDeck;
};

}  // namespace lobby
