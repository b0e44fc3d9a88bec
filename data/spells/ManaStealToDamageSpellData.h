#pragma once
// Drains mana from an enemy card to its caster and turns a percent of it into a loss of HP (hero Omurus).
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of ManaStealToDamageSpellData.
struct ManaStealToDamageSpellUpgrade : AbstractSpellUpgrade {
    float percentManaStealToDamageEnemy = 10;
    float manaSteal = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::ManaSteal, "MANA_STEAL", manaSteal),
                Row(SpellStats::Damage, "DAMAGE", "%", percentManaStealToDamageEnemy)};
    }
    float GetPowerEfficiency() const override {
        return (manaSteal * 0.004f + manaSteal * 0.001f) +
               (manaSteal * percentManaStealToDamageEnemy / 100) * 0.4f;
    }

    SPELL_UPGRADE_FIELDS(percentManaStealToDamageEnemy, manaSteal)
};

class ManaStealToDamageSpellData
    : public SpellData<
          ManaStealToDamageSpellUpgrade, 16, SpellActions::ActiveToTarget,
          SpellTargetsOf<SpellTargets::Enemy>,
          SpellEffectsOf<SpellResultEffects::DecreaseManaEnemy, SpellResultEffects::RestoreManaMe>> {};

}  // namespace data
