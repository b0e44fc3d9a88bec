#pragma once
// Takes a percent off the damage its card takes (hero Aldero).
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of CuirassShieldSpellData.
struct CuirassShieldSpellUpgrade : AbstractSpellUpgrade {
    float percentResist = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::PercentResistDamage, "PERCENT_RESIST", percentResist)};
    }
    float GetPowerEfficiency() const override { return percentResist * (percentResist * 0.001f); }

    SPELL_UPGRADE_FIELDS(percentResist)
};

class CuirassShieldSpellData
    : public SpellData<CuirassShieldSpellUpgrade, 9, SpellActions::Passive,
                       SpellTargetsOf<SpellTargets::Self>, SpellEffectsOf<SpellResultEffects::ShieldMe>> {};

}  // namespace data
