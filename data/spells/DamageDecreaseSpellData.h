#pragma once
// Lowers the damage stat of an enemy card (spell card FogOfWar).
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of DamageDecreaseSpellData.
struct DamageDecreaseSpellUpgrade : AbstractSpellUpgrade {
    float decreaseDamage = 1;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::AdditionDamage, "DECREASED_DAMAGE", decreaseDamage)};
    }
    float GetPowerEfficiency() const override { return decreaseDamage * 3 * 0.1f; }

    SPELL_UPGRADE_FIELDS(decreaseDamage)
};

class DamageDecreaseSpellData
    : public SpellData<DamageDecreaseSpellUpgrade, 40, SpellActions::ActiveToTarget,
                       SpellTargetsOf<SpellTargets::Enemy>,
                       SpellEffectsOf<SpellResultEffects::DecreaseStatDamageEnemy>> {};

}  // namespace data
