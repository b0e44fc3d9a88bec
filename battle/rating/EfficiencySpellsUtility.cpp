/*
 * Turns a spell's mana cost and power into comparable per-turn figures. GetTurnsToUse gives the
 * wait, CalcEfficiency wears the power down by it, and the per-turn methods divide by it and
 * combine the results for a card.
 */
#include "battle/rating/EfficiencySpellsUtility.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Enum.h"

namespace battle {

// The upgrade is fetched before the action is looked at, so a bad index fails for passive spells
// too.
int EfficiencySpellsUtility::GetTurnsToUse(const data::ISpellData& spellData, int upgradeIndex) {
    const data::AbstractSpellUpgrade& upgrade = spellData.GetUpdradeByIndex(upgradeIndex);
    switch (spellData.ActionType()) {
        case data::SpellActions::Passive:
            return 1;
        case data::SpellActions::ActiveToTarget:
            // Costs of 0 and 2 both give 2 turns, and 5 gives 5. The floor of 2 also keeps later
            // divisions away from zero.
            return upgrade.manaCost <= 2 ? 2 : static_cast<int>(upgrade.manaCost);
    }
    throw std::logic_error(engine::Enum<data::SpellActions>::Name(spellData.ActionType()));
}

// A power of 2 with 5 turns gives 2 x 0.951, about 1.90. A passive spell still loses one step, x
// 0.99.
float EfficiencySpellsUtility::CalcEfficiency(const data::ISpellData& spellData, int upgradeIndex) {
    const int turns = GetTurnsToUse(spellData, upgradeIndex);
    return spellData.GetUpdradeByIndex(upgradeIndex).GetPowerEfficiency() *
           std::pow(0.99f, static_cast<float>(turns));
}

float EfficiencySpellsUtility::CalcActionsPerTurn(int turnsToUse) {
    return 1.0f / static_cast<float>(turnsToUse);
}

// The same spell then counts about 1.90 / 5 = 0.38 per turn.
std::vector<float> EfficiencySpellsUtility::CalcEfficienciesPerTurn(
    const std::vector<const data::ISpellData*>& spells, int upgradeIndex) {
    std::vector<float> out;
    out.reserve(spells.size());
    for (const data::ISpellData* spell : spells)
        out.push_back(CalcEfficiency(*spell, upgradeIndex) *
                      (1.0f / static_cast<float>(GetTurnsToUse(*spell, upgradeIndex))));
    return out;
}

EfficiencySpellsUtility::DataEfficiency EfficiencySpellsUtility::CalcEfficiencyPerTurn(
    const std::vector<const data::ISpellData*>& spells, int upgradeIndex) {
    DataEfficiency result;
    result.efficienciesPerTurn = CalcEfficienciesPerTurn(spells, upgradeIndex);
    // Later spells stay in the list but do not enter the total; at() makes a short list throw.
    result.efficiency = result.efficienciesPerTurn.at(0) + result.efficienciesPerTurn.at(1);
    if (spells.at(0)->ActionType() == data::SpellActions::ActiveToTarget &&
        spells.at(1)->ActionType() == data::SpellActions::ActiveToTarget)
        result.efficiency *= 0.5f;
    return result;
}

// Active entries of 0.5 and 0.25 become about 0.67 and 0.33, while a passive 1 stays 1. Without
// active entries the zero sum is never used as a divisor.
std::vector<float> EfficiencySpellsUtility::NormalizeActionsPerTurn(const std::vector<Data>& datas) {
    float activeSum = 0;
    for (const Data& d : datas)
        if (d.spellAction == data::SpellActions::ActiveToTarget) activeSum += d.actionsPerTurn;
    std::vector<float> out;
    out.reserve(datas.size());
    for (const Data& d : datas)
        out.push_back(d.spellAction == data::SpellActions::ActiveToTarget ? d.actionsPerTurn / activeSum
                                                                          : d.actionsPerTurn);
    return out;
}

std::vector<float> EfficiencySpellsUtility::NormalizeActionsPerTurn2(const std::vector<Data>& datas) {
    return NormalizeActionsPerTurn(datas);
}

}  // namespace battle
