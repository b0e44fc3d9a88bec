#pragma once
// The spell cards offered for a place of the spell deck: every saved spell card, in saved order (not the
// collection's display order), those standing in the deck marked Used and the others UnUsed.
#include "lobby/cards/CardsInventorAbstractModel.h"
#include "progress/sections/BaseCard.h"
#include "progress/sections/BattleDeck.h"

namespace lobby {

class SpellCardsInventorBattleDeckModel : public CardsInventorAbstractModel {
public:
    // Over the progress's spell cards and its spell deck (read at each rebuild).
    SpellCardsInventorBattleDeckModel(const progress::SpellsCardsIdentifiedItems& spellCardsIdentifiedItems,
                                      progress::BattleDeck& battleDeck)
        : _spellCardsIdentifiedItems(&spellCardsIdentifiedItems), _battleDeck(&battleDeck) {}

    framework::Sequence<CardModelPtr> GetCardsModels() const override;
    void OnUpdateVisual(CardInventoryWrapper& tile) const override;

private:
    const progress::SpellsCardsIdentifiedItems* _spellCardsIdentifiedItems;
    progress::BattleDeck* _battleDeck;
};

}  // namespace lobby
