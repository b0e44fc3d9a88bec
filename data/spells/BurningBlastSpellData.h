#pragma once
// A burn that damages its target at each turn start for lifeTimeTurnes turn starts (hero Dionl, spell card
// FireBall).
#include <cmath>
#include <vector>

#include "data/cards/TestUpgrades.h"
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

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("damage", damage, ValueUpgradeTypeAttribute::Types::Increase);
        v("lifeTimeTurnes", lifeTimeTurnes, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, damage, lifeTimeTurnes)
};

class BurningBlastSpellData : public AbstractSpellData<BurningBlastSpellUpgrade> {
public:
    static constexpr int ID = 2;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::ActiveToTarget; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Enemy};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::DamageEnemy};
        return effects;
    }
};

}  // namespace data
