/*
 * Unpacks a spell model into its data and upgrade index and forwards them to SpellDataEfficiency,
 * which does all the rating.
 */
#include "battle/rating/SpellBattleEffectivetyUtility.h"

namespace battle {

EfficiencySpellData SpellBattleEffectivetyUtility::GetData(
    AbstractCard* card, const SpellModel& spellModel, const SpellDataEfficiency::Cards& cardsInBattleArea,
    const FuncGetElixir& funcGetElixir) {
    return SpellDataEfficiency::CalcEfficiencySpellData(card, spellModel.Data(), spellModel.UpgradeIndex(),
                                                        cardsInBattleArea, funcGetElixir);
}

}  // namespace battle
