/*
 * Combines an immediate hit with a timed silence, so its rating adds two separately weighted
 * terms.
 */
#pragma once
// Damages its target and silences it for lifeTimeTurnes turn starts (hero Regutis).
#include <cmath>
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of FrostBiteSpellData.
struct FrostBiteSpellUpgrade : AbstractSpellUpgrade {
    float damage = 20;
    int lifeTimeTurnes = 1;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::Damage, "DAMAGE", damage),
                Row(SpellStats::LifeTime, "ACTION_TIME", static_cast<float>(lifeTimeTurnes))};
    }
    // The 0.99 power shrinks only the silence term, never the damage. With the defaults, 20 * 0.4
    // + 1 * 0.6 * 0.99 gives 8.594; a second turn would make the silence term 1.2 * 0.9801, about
    // 1.176.
    float GetPowerEfficiency() const override {
        return damage * 0.4f + (static_cast<float>(lifeTimeTurnes) * 0.6f) *
                                   std::pow(0.99f, static_cast<float>(lifeTimeTurnes));
    }

    SPELL_UPGRADE_FIELDS(damage, lifeTimeTurnes)
};

class FrostBiteSpellData
    : public SpellData<FrostBiteSpellUpgrade, 3, SpellActions::ActiveToTarget,
                       SpellTargetsOf<SpellTargets::Enemy>,
                       SpellEffectsOf<SpellResultEffects::DamageEnemy, SpellResultEffects::SilenceEnemy>> {};

}  // namespace data
