#pragma once
// An aura that heals its card and its allies at each turn start (hero Grotaon).
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of LifeAuraSpellData.
struct LifeAuraSpellUpgrade : AbstractSpellUpgrade {
    float healingHP = 2;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::HealingHP, "HEALING", healingHP)};
    }
    float GetPowerEfficiency() const override { return (healingHP + healingHP) * 0.2f; }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("healingHP", healingHP, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, healingHP)
};

class LifeAuraSpellData : public AbstractSpellData<LifeAuraSpellUpgrade> {
public:
    static constexpr int ID = 19;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::Passive; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Self, SpellTargets::Allied};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::RestoreHpMe,
                                                             SpellResultEffects::RestoreHpAllied};
        return effects;
    }
};

}  // namespace data
