/*
 * Defines a mana refill with one whole-number amount per tier, converted to float for the row and
 * the rating.
 */
#pragma once
// Restores mana of an own card (hero Letusio).
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of ManaRestoreSpellData.
struct ManaRestoreSpellUpgrade : AbstractSpellUpgrade {
    int manaRestore = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::ManaRestore, "MANA_RESTORE", static_cast<float>(manaRestore))};
    }
    // The default 10 rates 0.01. ManaStealToDamageSpellUpgrade gives stolen mana the same 0.001 in
    // one of its terms, so the two weights should change together.
    float GetPowerEfficiency() const override { return static_cast<float>(manaRestore) * 0.001f; }

    SPELL_UPGRADE_FIELDS(manaRestore)
};

class ManaRestoreSpellData
    : public SpellData<
          ManaRestoreSpellUpgrade, 13, SpellActions::ActiveToTarget,
          SpellTargetsOf<SpellTargets::Self, SpellTargets::Allied>,
          SpellEffectsOf<SpellResultEffects::RestoreManaMe, SpellResultEffects::RestoreManaAllied>> {};

}  // namespace data
