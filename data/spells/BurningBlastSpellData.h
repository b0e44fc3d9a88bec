#pragma once
// A burn that damages its target at each turn start for lifeTimeTurnes turn starts (hero Dionl, spell card
// FireBall).
#include <cmath>
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of BurningBlastSpellData.
struct BurningBlastSpellUpgrade : AbstractSpellUpgrade {
    float damage = 10;
    int lifeTimeTurnes = 2;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::Damage, "DAMAGE", damage),
                Row(SpellStats::LifeTime, "ACTION_TIME", static_cast<float>(lifeTimeTurnes))};
    }
    float GetPowerEfficiency() const override {
        return (damage * static_cast<float>(lifeTimeTurnes)) * 0.4f *
               std::pow(0.99f, static_cast<float>(lifeTimeTurnes));
    }

    SPELL_UPGRADE_FIELDS(damage, lifeTimeTurnes)
};

class BurningBlastSpellData
    : public SpellData<BurningBlastSpellUpgrade, 2, SpellActions::ActiveToTarget,
                       SpellTargetsOf<SpellTargets::Enemy>, SpellEffectsOf<SpellResultEffects::DamageEnemy>> {
};

}  // namespace data
