#pragma once
// Gives its card a chance of extra damage at each attack (hero Daheim).
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of CriticalDamageSpellData.
struct CriticalDamageSpellUpgrade : AbstractSpellUpgrade {
    float percentDropCriticalDamage = 10;
    float additionDamagePercent = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::DropPercent, "DROP_PERCENT", " %", percentDropCriticalDamage),
                Row(SpellStats::AdditionDamage, "ADDITION_DAMAGE", " %", additionDamagePercent)};
    }
    float GetPowerEfficiency() const override {
        return percentDropCriticalDamage * (additionDamagePercent * 0.4f / 100);
    }

    SPELL_UPGRADE_FIELDS(percentDropCriticalDamage, additionDamagePercent)
};

class CriticalDamageSpellData
    : public SpellData<CriticalDamageSpellUpgrade, 42, SpellActions::Passive,
                       SpellTargetsOf<SpellTargets::Enemy>, SpellEffectsOf<SpellResultEffects::DamageEnemy>> {
};

}  // namespace data
