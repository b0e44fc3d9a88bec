#pragma once
// Lowers the damage stat of an enemy card (spell card FogOfWar).
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of DamageDecreaseSpellData.
struct DamageDecreaseSpellUpgrade : AbstractSpellUpgrade {
    float decreaseDamage = 1;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::AdditionDamage, "DECREASED_DAMAGE", decreaseDamage)};
    }
    float GetPowerEfficiency() const override { return decreaseDamage * 3 * 0.1f; }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("decreaseDamage", decreaseDamage, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, decreaseDamage)
};

class DamageDecreaseSpellData : public AbstractSpellData<DamageDecreaseSpellUpgrade> {
public:
    static constexpr int ID = 40;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::ActiveToTarget; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Enemy};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::DecreaseStatDamageEnemy};
        return effects;
    }
};

}  // namespace data
