#pragma once
// Returns a percent of the damage its card takes to the attacker (hero Grodah).
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of BladeBackSpellData.
struct BladeBackSpellUpgrade : AbstractSpellUpgrade {
    float percentReturnDamage = 15;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::ReturnDamage, "RETURN_DAMAGE_%", percentReturnDamage)};
    }
    float GetPowerEfficiency() const override { return percentReturnDamage * 0.0008f; }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("percentReturnDamage", percentReturnDamage, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, percentReturnDamage)
};

class BladeBackSpellData : public AbstractSpellData<BladeBackSpellUpgrade> {
public:
    static constexpr int ID = 8;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::Passive; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Self, SpellTargets::Allied};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::DamageEnemy};
        return effects;
    }
};

}  // namespace data
