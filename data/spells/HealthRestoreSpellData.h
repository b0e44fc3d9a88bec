#pragma once
// Restores HP of an own card (hero Vatuoka).
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of HealthRestoreSpellData.
struct HealthRestoreSpellUpgrade : AbstractSpellUpgrade {
    float healthRestore = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::HealtRestore, "HEALTH_RESTORE", healthRestore)};
    }
    float GetPowerEfficiency() const override { return healthRestore * 0.2f; }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("healthRestore", healthRestore, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, healthRestore)
};

class HealthRestoreSpellData : public AbstractSpellData<HealthRestoreSpellUpgrade> {
public:
    static constexpr int ID = 5;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::ActiveToTarget; }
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
