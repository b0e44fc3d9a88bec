#pragma once
// Drains HP from an enemy card to its caster (hero SpiritGrave).
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of HealthStealSpellData.
struct HealthStealSpellUpgrade : AbstractSpellUpgrade {
    float healthSteal = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::HealtSteal, "HEALTH_STEAL", healthSteal)};
    }
    float GetPowerEfficiency() const override { return healthSteal * 0.4f + healthSteal * 0.2f; }

    SPELL_UPGRADE_FIELDS(healthSteal)
};

class HealthStealSpellData
    : public SpellData<HealthStealSpellUpgrade, 4, SpellActions::ActiveToTarget,
                       SpellTargetsOf<SpellTargets::Enemy>,
                       SpellEffectsOf<SpellResultEffects::DamageEnemy, SpellResultEffects::RestoreHpMe>> {};

}  // namespace data
