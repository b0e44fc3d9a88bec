#pragma once
// Heals its card at each of its attacks (hero Sihetius).
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of MadnessLifeSpellData.
struct MadnessLifeSpellUpgrade : AbstractSpellUpgrade {
    float healingHP = 2;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::HealingHP, "HEALING", healingHP)};
    }
    float GetPowerEfficiency() const override { return (healingHP * 0.2f) * 0.5f; }

    SPELL_UPGRADE_FIELDS(healingHP)
};

class MadnessLifeSpellData
    : public SpellData<MadnessLifeSpellUpgrade, 18, SpellActions::Passive, SpellTargetsOf<SpellTargets::Self>,
                       SpellEffectsOf<SpellResultEffects::RestoreHpMe>> {};

}  // namespace data
