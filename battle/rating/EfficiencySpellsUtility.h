#pragma once
// The balance measures of spells for the designer's balance sheet: how many turns a spell takes to use,
// its power worn down by that wait, and the per-turn worth of a hero's attack and further spell together.
#include <vector>

#include "data/spells/ISpellData.h"

namespace battle {

class EfficiencySpellsUtility {
public:
    EfficiencySpellsUtility() = delete;

    struct Data {
        data::SpellActions spellAction = data::SpellActions::ActiveToTarget;
        float actionsPerTurn = 0;
    };
    struct DataEfficiency {
        // One per spell of the list given, in its order.
        std::vector<float> efficienciesPerTurn;
        // The card's total from the first two spells.
        float efficiency = 0;
    };

    // Passive: 1; ActiveToTarget: 2 up to a mana cost of 2, else the cost truncated. An index outside the
    // upgrade list is an out-of-range error; another action is a logic error named after the action.
    static int GetTurnsToUse(const data::ISpellData& spellData, int upgradeIndex);
    // The power times 0.99 to the power of the turns to use.
    static float CalcEfficiency(const data::ISpellData& spellData, int upgradeIndex);
    static float CalcActionsPerTurn(int turnsToUse);
    // For each spell in order: CalcEfficiency x (1 / its turns to use).
    static std::vector<float> CalcEfficienciesPerTurn(const std::vector<const data::ISpellData*>& spells,
                                                      int upgradeIndex);
    // The per-turn values of all spells; the total is the first two summed, halved when both are active (a
    // card casts one spell a turn). Fewer than two spells is an out-of-range error.
    static DataEfficiency CalcEfficiencyPerTurn(const std::vector<const data::ISpellData*>& spells,
                                                int upgradeIndex);
    // A passive entry keeps its actionsPerTurn; an active one gets its share of all active entries' sum.
    static std::vector<float> NormalizeActionsPerTurn(const std::vector<Data>& datas);
    static std::vector<float> NormalizeActionsPerTurn2(const std::vector<Data>& datas);
};

}  // namespace battle
