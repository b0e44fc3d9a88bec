#pragma once
// The attack every hero card carries; its damage is also the base of the card's damage stat.
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of AttackSpellData.
struct AttackSpellUpgrade : AbstractSpellUpgrade {
    float damage = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::Damage, "DAMAGE", damage)};
    }
    float GetPowerEfficiency() const override { return damage * 0.4f; }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("damage", damage, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, damage)
};

class AttackSpellData : public AbstractSpellData<AttackSpellUpgrade> {
public:
    static constexpr int ID = 1;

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
