#pragma once
// Takes a percent off the damage its card takes (hero Aldero).
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of CuirassShieldSpellData.
struct CuirassShieldSpellUpgrade : AbstractSpellUpgrade {
    float percentResist = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::PercentResistDamage, "PERCENT_RESIST", percentResist)};
    }
    float GetPowerEfficiency() const override { return percentResist * (percentResist * 0.001f); }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("percentResist", percentResist, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, percentResist)
};

class CuirassShieldSpellData : public AbstractSpellData<CuirassShieldSpellUpgrade> {
public:
    static constexpr int ID = 9;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::Passive; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Self};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::ShieldMe};
        return effects;
    }
};

}  // namespace data
