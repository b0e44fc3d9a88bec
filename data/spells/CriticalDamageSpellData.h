#pragma once
// Gives its card a chance of extra damage at each attack (hero Daheim).
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of CriticalDamageSpellData.
struct CriticalDamageSpellUpgrade : AbstractSpellUpgrade {
    float percentDropCriticalDamage = 10;
    float additionDamagePercent = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::DropPercent, "DROP_PERCENT", " %", percentDropCriticalDamage),
                Row(SpellStats::AdditionDamage, "ADDITION_DAMAGE", " %", additionDamagePercent)};
    }
    float GetPowerEfficiency() const override {
        return percentDropCriticalDamage * (additionDamagePercent * 0.4f / 100);
    }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("percentDropCriticalDamage", percentDropCriticalDamage, ValueUpgradeTypeAttribute::Types::Increase);
        v("additionDamagePercent", additionDamagePercent, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, percentDropCriticalDamage, additionDamagePercent)
};

class CriticalDamageSpellData : public AbstractSpellData<CriticalDamageSpellUpgrade> {
public:
    static constexpr int ID = 42;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::Passive; }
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
