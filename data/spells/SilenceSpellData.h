/*
 * Holds the tier numbers of a silence spell, whose single value, the number of turns, feeds both
 * the displayed stat and the power rating.
 */
#pragma once
// Silences an enemy card for lifeTimeTurnes turn starts (hero Auloka).
#include <cmath>
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of SilenceSpellData.
struct SilenceSpellUpgrade : AbstractSpellUpgrade {
    int lifeTimeTurnes = 1;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::LifeTime, "ACTION_TIME", static_cast<float>(lifeTimeTurnes))};
    }
    // Grows almost linearly with the duration, slightly damped by the power: 1 turn gives 0.6 *
    // 0.99 = 0.594, 10 turns give 6 * 0.904, about 5.43.
    float GetPowerEfficiency() const override {
        return (static_cast<float>(lifeTimeTurnes) * 0.6f) *
               std::pow(0.99f, static_cast<float>(lifeTimeTurnes));
    }

    SPELL_UPGRADE_FIELDS(lifeTimeTurnes)
};

class SilenceSpellData : public SpellData<SilenceSpellUpgrade, 6, SpellActions::ActiveToTarget,
                                          SpellTargetsOf<SpellTargets::Enemy>,
                                          SpellEffectsOf<SpellResultEffects::SilenceEnemy>> {};

}  // namespace data
