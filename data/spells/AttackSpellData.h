#pragma once
// The attack every hero card carries; its damage is also the base of the card's damage stat.
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of AttackSpellData.
struct AttackSpellUpgrade : AbstractSpellUpgrade {
    float damage = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::Damage, "DAMAGE", damage)};
    }
    float GetPowerEfficiency() const override { return damage * 0.4f; }

    SPELL_UPGRADE_FIELDS(damage)
};

class AttackSpellData
    : public SpellData<AttackSpellUpgrade, 1, SpellActions::ActiveToTarget,
                       SpellTargetsOf<SpellTargets::Enemy>, SpellEffectsOf<SpellResultEffects::DamageEnemy>> {
};

}  // namespace data
