#pragma once
// An aura that adds damage to its card and its allies on the battle area (hero Vulunis).
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of FuryDamageSpellData.
struct FuryDamageSpellUpgrade : AbstractSpellUpgrade {
    float additionDamage = 1;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::AdditionDamage, "ADDITION_DAMAGE", additionDamage)};
    }
    float GetPowerEfficiency() const override { return additionDamage * 3 * 0.1f; }

    SPELL_UPGRADE_FIELDS(additionDamage)
};

class FuryDamageSpellData : public SpellData<FuryDamageSpellUpgrade, 12, SpellActions::Passive,
                                             SpellTargetsOf<SpellTargets::Self, SpellTargets::Allied>,
                                             SpellEffectsOf<SpellResultEffects::IncreaseStatDamageMe,
                                                            SpellResultEffects::IncreaseStatDamageAllied>> {};

}  // namespace data
