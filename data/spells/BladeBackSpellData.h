#pragma once
// Returns a percent of the damage its card takes to the attacker (hero Grodah).
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of BladeBackSpellData.
struct BladeBackSpellUpgrade : AbstractSpellUpgrade {
    float percentReturnDamage = 15;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::ReturnDamage, "RETURN_DAMAGE_%", percentReturnDamage)};
    }
    float GetPowerEfficiency() const override { return percentReturnDamage * 0.0008f; }

    SPELL_UPGRADE_FIELDS(percentReturnDamage)
};

class BladeBackSpellData : public SpellData<BladeBackSpellUpgrade, 8, SpellActions::Passive,
                                            SpellTargetsOf<SpellTargets::Self, SpellTargets::Allied>,
                                            SpellEffectsOf<SpellResultEffects::DamageEnemy>> {};

}  // namespace data
