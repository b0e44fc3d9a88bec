#pragma once
// The base of the 19 spells' data classes: the designer's upgrade list of the spell's own upgrade class.
// Each spell class answers its constants (Id, ActionType, TargetsTypes, ResultEffects).
#include <cstddef>
#include <vector>

#include "data/spells/ISpellData.h"
#include "engine/core/Record.h"

namespace data {

template <class TUpgrade>
class AbstractSpellData : public ISpellData {
public:
    using Upgrade = TUpgrade;

    const TUpgrade& GetUpdradeByIndex(int index) const override {
        return _upgrades.at(static_cast<std::size_t>(index));
    }
    std::vector<const AbstractSpellUpgrade*> GetUpdrades() const override {
        std::vector<const AbstractSpellUpgrade*> out;
        for (const auto& u : _upgrades) out.push_back(&u);
        return out;
    }
    const std::vector<TUpgrade>& Upgrades() const { return _upgrades; }
    // For tools and tests that build data in code.
    std::vector<TUpgrade>& MutableUpgrades() { return _upgrades; }

    ENGINE_FIELDS(_upgrades)

protected:
    std::vector<TUpgrade> _upgrades;
};

}  // namespace data
