#pragma once
// Each attack of its card takes mana from the attacked card (hero Avesy).
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of ManaLeakSpellData.
struct ManaLeakSpellUpgrade : AbstractSpellUpgrade {
    float manaLeak = 2;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::ManaLeak, "MANA_LEAK", manaLeak)};
    }
    float GetPowerEfficiency() const override { return manaLeak * 0.004f; }

    SPELL_UPGRADE_FIELDS(manaLeak)
};

class ManaLeakSpellData
    : public SpellData<ManaLeakSpellUpgrade, 20, SpellActions::Passive, SpellTargetsOf<SpellTargets::Enemy>,
                       SpellEffectsOf<SpellResultEffects::DecreaseManaEnemy>> {};

}  // namespace data
