/*
 * Defines a heal with a single tier number, which feeds both the displayed row and the rating.
 */
#pragma once
// Restores HP of an own card (hero Vatuoka).
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of HealthRestoreSpellData.
struct HealthRestoreSpellUpgrade : AbstractSpellUpgrade {
    float healthRestore = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::HealtRestore, "HEALTH_RESTORE", healthRestore)};
    }
    // The default 10 rates 2. HealthStealSpellData and LifeAuraSpellData also weigh a healed point
    // at 0.2, so changing it here alone would skew ratings between them.
    float GetPowerEfficiency() const override { return healthRestore * 0.2f; }

    SPELL_UPGRADE_FIELDS(healthRestore)
};

class HealthRestoreSpellData
    : public SpellData<HealthRestoreSpellUpgrade, 5, SpellActions::ActiveToTarget,
                       SpellTargetsOf<SpellTargets::Self, SpellTargets::Allied>,
                       SpellEffectsOf<SpellResultEffects::RestoreHpMe, SpellResultEffects::RestoreHpAllied>> {
};

}  // namespace data
