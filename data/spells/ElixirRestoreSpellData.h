#pragma once
// Gives elixir back to the target's team, with a chance of one more (spell card ElixirBottle); the chance has
// no row.
#include <vector>

#include "data/cards/TestUpgrades.h"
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

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("elixirRestore", elixirRestore, ValueUpgradeTypeAttribute::Types::Increase);
        v("percentRestoreAdditionElixir", percentRestoreAdditionElixir,
          ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, elixirRestore, percentRestoreAdditionElixir)
};

class ElixirRestoreSpellData : public AbstractSpellData<ElixirRestoreSpellUpgrade> {
public:
    static constexpr int ID = 38;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::ActiveToTarget; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Self, SpellTargets::Allied};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::RestoreElixir};
        return effects;
    }
};

}  // namespace data
