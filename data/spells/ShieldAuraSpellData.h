#pragma once
// An aura that shields its card and its allies (hero Tiada).
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of ShieldAuraSpellData.
struct ShieldAuraSpellUpgrade : AbstractSpellUpgrade {
    float percentResist = 1;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::PercentResistDamage, "PERCENT_RESIST", percentResist)};
    }
    float GetPowerEfficiency() const override { return percentResist * (percentResist * 0.003f); }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("percentResist", percentResist, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, percentResist)
};

class ShieldAuraSpellData : public AbstractSpellData<ShieldAuraSpellUpgrade> {
public:
    static constexpr int ID = 41;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::Passive; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Self, SpellTargets::Allied};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::ShieldMe,
                                                             SpellResultEffects::ShieldAllied};
        return effects;
    }
};

}  // namespace data
