#pragma once
// An aura that heals its card and its allies at each turn start (hero Grotaon).
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of LifeAuraSpellData.
struct LifeAuraSpellUpgrade : AbstractSpellUpgrade {
    float healingHP = 2;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::HealingHP, "HEALING", healingHP)};
    }
    float GetPowerEfficiency() const override { return (healingHP + healingHP) * 0.2f; }

    SPELL_UPGRADE_FIELDS(healingHP)
};

class LifeAuraSpellData
    : public SpellData<LifeAuraSpellUpgrade, 19, SpellActions::Passive,
                       SpellTargetsOf<SpellTargets::Self, SpellTargets::Allied>,
                       SpellEffectsOf<SpellResultEffects::RestoreHpMe, SpellResultEffects::RestoreHpAllied>> {
};

}  // namespace data
