#pragma once
// Gives elixir back to the target's team, with a chance of one more (spell card ElixirBottle); the chance has
// no row.
#include <vector>

#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of ElixirRestoreSpellData.
struct ElixirRestoreSpellUpgrade : AbstractSpellUpgrade {
    int elixirRestore = 1;
    float percentRestoreAdditionElixir = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::HealtRestore, "ELIXIR_RESTORE", static_cast<float>(elixirRestore))};
    }
    float GetPowerEfficiency() const override { return static_cast<float>(elixirRestore) * 0.7f; }

    SPELL_UPGRADE_FIELDS(elixirRestore, percentRestoreAdditionElixir)
};

class ElixirRestoreSpellData : public SpellData<ElixirRestoreSpellUpgrade, 38, SpellActions::ActiveToTarget,
                                                SpellTargetsOf<SpellTargets::Self, SpellTargets::Allied>,
                                                SpellEffectsOf<SpellResultEffects::RestoreElixir>> {};

}  // namespace data
