#pragma once
// Damages its target and silences it for lifeTimeTurnes turn starts (hero Regutis).
#include <cmath>
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of FrostBiteSpellData.
struct FrostBiteSpellUpgrade : AbstractSpellUpgrade {
    float damage = 20;
    int lifeTimeTurnes = 1;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::Damage, "DAMAGE", damage),
                Row(SpellStats::LifeTime, "ACTION_TIME", static_cast<float>(lifeTimeTurnes))};
    }
    float GetPowerEfficiency() const override {
        return damage * 0.4f + (static_cast<float>(lifeTimeTurnes) * 0.6f) *
                                   std::pow(0.99f, static_cast<float>(lifeTimeTurnes));
    }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("damage", damage, ValueUpgradeTypeAttribute::Types::Increase);
        v("lifeTimeTurnes", lifeTimeTurnes, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, damage, lifeTimeTurnes)
};

class FrostBiteSpellData : public AbstractSpellData<FrostBiteSpellUpgrade> {
public:
    static constexpr int ID = 3;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::ActiveToTarget; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Enemy};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::DamageEnemy,
                                                             SpellResultEffects::SilenceEnemy};
        return effects;
    }
};

}  // namespace data
