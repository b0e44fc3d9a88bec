#pragma once
// Adds to the damage stat of an own card (spell card BattleCry).
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of DamageIncreaseSpellData.
struct DamageIncreaseSpellUpgrade : AbstractSpellUpgrade {
    float additionDamage = 1;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::AdditionDamage, "ADDITION_DAMAGE", additionDamage)};
    }
    float GetPowerEfficiency() const override { return additionDamage * 3 * 0.1f; }

    SPELL_UPGRADE_FIELDS(additionDamage)
};

class DamageIncreaseSpellData
    : public SpellData<DamageIncreaseSpellUpgrade, 39, SpellActions::ActiveToTarget,
                       SpellTargetsOf<SpellTargets::Self, SpellTargets::Allied>,
                       SpellEffectsOf<SpellResultEffects::IncreaseStatDamageMe,
                                      SpellResultEffects::IncreaseStatDamageAllied>> {};

}  // namespace data
