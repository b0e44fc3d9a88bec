#pragma once
// The computer player's one entry to the spells' ratings: a card's spell, as the card would cast it now at
// its own tier, rated against the battle area's cards.
#include "battle/rating/EfficiencySpellData.h"
#include "battle/rating/SpellDataEfficiency.h"

namespace battle {

class SpellBattleEffectivetyUtility {
public:
    SpellBattleEffectivetyUtility() = delete;

    // The rating of the spell's data at the model's upgrade index, with the card as caster.
    static EfficiencySpellData GetData(AbstractCard* card, const SpellModel& spellModel,
                                       const SpellDataEfficiency::Cards& cardsInBattleArea,
                                       const FuncGetElixir& funcGetElixir);
};

}  // namespace battle
