#pragma once
// Adds to the damage stat of an own card (spell card BattleCry).
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of DamageIncreaseSpellData.
struct DamageIncreaseSpellUpgrade : AbstractSpellUpgrade {
    float additionDamage = 1;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::AdditionDamage, "ADDITION_DAMAGE", additionDamage)};
    }
    float GetPowerEfficiency() const override { return additionDamage * 3 * 0.1f; }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("additionDamage", additionDamage, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, additionDamage)
};

class DamageIncreaseSpellData : public AbstractSpellData<DamageIncreaseSpellUpgrade> {
public:
    static constexpr int ID = 39;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::ActiveToTarget; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Self, SpellTargets::Allied};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::IncreaseStatDamageMe,
                                                             SpellResultEffects::IncreaseStatDamageAllied};
        return effects;
    }
};

}  // namespace data
