#pragma once
// Each attack of its card takes mana from the attacked card (hero Avesy).
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of ManaLeakSpellData.
struct ManaLeakSpellUpgrade : AbstractSpellUpgrade {
    float manaLeak = 2;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::ManaLeak, "MANA_LEAK", manaLeak)};
    }
    float GetPowerEfficiency() const override { return manaLeak * 0.004f; }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("manaLeak", manaLeak, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, manaLeak)
};

class ManaLeakSpellData : public AbstractSpellData<ManaLeakSpellUpgrade> {
public:
    static constexpr int ID = 20;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::Passive; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Enemy};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::DecreaseManaEnemy};
        return effects;
    }
};

}  // namespace data
