#pragma once
// Drains HP from an enemy card to its caster (hero SpiritGrave).
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of HealthStealSpellData.
struct HealthStealSpellUpgrade : AbstractSpellUpgrade {
    float healthSteal = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::HealtSteal, "HEALTH_STEAL", healthSteal)};
    }
    float GetPowerEfficiency() const override { return healthSteal * 0.4f + healthSteal * 0.2f; }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("healthSteal", healthSteal, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, healthSteal)
};

class HealthStealSpellData : public AbstractSpellData<HealthStealSpellUpgrade> {
public:
    static constexpr int ID = 4;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::ActiveToTarget; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Enemy};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::DamageEnemy,
                                                             SpellResultEffects::RestoreHpMe};
        return effects;
    }
};

}  // namespace data
