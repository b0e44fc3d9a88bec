#pragma once
// Restores mana of an own card (hero Letusio).
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/AbstractSpellData.h"

namespace data {

// One tier's numbers of ManaRestoreSpellData.
struct ManaRestoreSpellUpgrade : AbstractSpellUpgrade {
    int manaRestore = 10;

    std::vector<Stat> GetAdditionsStats() const override {
        return {Row(SpellStats::ManaRestore, "MANA_RESTORE", static_cast<float>(manaRestore))};
    }
    float GetPowerEfficiency() const override { return static_cast<float>(manaRestore) * 0.001f; }

    // Every number of the spell grows with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("manaRestore", manaRestore, ValueUpgradeTypeAttribute::Types::Increase);
    }

    ENGINE_FIELDS_WITH_BASE(AbstractSpellUpgrade, manaRestore)
};

class ManaRestoreSpellData : public AbstractSpellData<ManaRestoreSpellUpgrade> {
public:
    static constexpr int ID = 13;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return SpellActions::ActiveToTarget; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{SpellTargets::Self, SpellTargets::Allied};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{SpellResultEffects::RestoreManaMe,
                                                             SpellResultEffects::RestoreManaAllied};
        return effects;
    }
};

}  // namespace data
