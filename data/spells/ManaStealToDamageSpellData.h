#pragma once
// Drains mana from an enemy card to its caster and turns a percent of it into a loss of HP (hero Omurus).
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of ManaStealToDamageSpellData.
struct ManaStealToDamageSpellUpgrade : AbstractSpellUpgrade {
    float percentManaStealToDamageEnemy = 10;
    float manaSteal = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::ManaSteal, "MANA_STEAL", manaSteal),
                Row(SpellStats::Damage, "DAMAGE", "%", percentManaStealToDamageEnemy)};
    }
    float GetPowerEfficiency() const override {
        return (manaSteal * 0.004f + manaSteal * 0.001f) +
               (manaSteal * percentManaStealToDamageEnemy / 100) * 0.4f;
    }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("percentManaStealToDamageEnemy", percentManaStealToDamageEnemy,
          ValueUpgradeTypeAttribute::Types::Increase);
        v("manaSteal", manaSteal, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, percentManaStealToDamageEnemy, manaSteal)
};

class ManaStealToDamageSpellData : public AbstractSpellData<ManaStealToDamageSpellUpgrade> {
public:
    static constexpr int ID = 16;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::ActiveToTarget; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Enemy};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::DecreaseManaEnemy,
                                                             SpellResultEffects::RestoreManaMe};
        return effects;
    }
};

}  // namespace data
