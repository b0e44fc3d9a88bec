#pragma once
// Heals its card at each of its attacks (hero Sihetius).
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of MadnessLifeSpellData.
struct MadnessLifeSpellUpgrade : AbstractSpellUpgrade {
    float healingHP = 2;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::HealingHP, "HEALING", healingHP)};
    }
    float GetPowerEfficiency() const override { return (healingHP * 0.2f) * 0.5f; }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("healingHP", healingHP, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, healingHP)
};

class MadnessLifeSpellData : public AbstractSpellData<MadnessLifeSpellUpgrade> {
public:
    static constexpr int ID = 18;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::Passive; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Self};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::RestoreHpMe};
        return effects;
    }
};

}  // namespace data
