#pragma once
// Silences an enemy card for lifeTimeTurnes turn starts (hero Auloka).
#include <cmath>
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of SilenceSpellData.
struct SilenceSpellUpgrade : AbstractSpellUpgrade {
    int lifeTimeTurnes = 1;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::LifeTime, "ACTION_TIME", static_cast<float>(lifeTimeTurnes))};
    }
    float GetPowerEfficiency() const override {
        return (static_cast<float>(lifeTimeTurnes) * 0.6f) *
               std::pow(0.99f, static_cast<float>(lifeTimeTurnes));
    }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("lifeTimeTurnes", lifeTimeTurnes, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, lifeTimeTurnes)
};

class SilenceSpellData : public AbstractSpellData<SilenceSpellUpgrade> {
public:
    static constexpr int ID = 6;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::ActiveToTarget; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Enemy};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::SilenceEnemy};
        return effects;
    }
};

}  // namespace data
