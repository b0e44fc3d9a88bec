#pragma once
// An aura that shields its card and its allies (hero Tiada).
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of ShieldAuraSpellData.
struct ShieldAuraSpellUpgrade : AbstractSpellUpgrade {
    float percentResist = 1;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::PercentResistDamage, "PERCENT_RESIST", percentResist)};
    }
    float GetPowerEfficiency() const override { return percentResist * (percentResist * 0.003f); }

    SPELL_UPGRADE_FIELDS(percentResist)
};

class ShieldAuraSpellData
    : public SpellData<ShieldAuraSpellUpgrade, 41, SpellActions::Passive,
                       SpellTargetsOf<SpellTargets::Self, SpellTargets::Allied>,
                       SpellEffectsOf<SpellResultEffects::ShieldMe, SpellResultEffects::ShieldAllied>> {};

}  // namespace data
