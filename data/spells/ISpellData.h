#pragma once
// A spell's designer data as every reader sees it: its fixed id, how it is used, whom it may target, what it
// does, and one upgrade record per card tier (entry i for tier i + 1). The battle adds the spell's effect
// object and its rating on top of this data.
#include <vector>

#include "data/spells/AbstractSpellUpgrade.h"
#include "data/spells/SpellEnums.h"

namespace data {

class ISpellData {
public:
    virtual ~ISpellData() = default;
    virtual int Id() const = 0;
    virtual SpellActions ActionType() const = 0;
    virtual const std::vector<SpellTargets>& TargetsTypes() const = 0;
    virtual const std::vector<SpellResultEffects>& ResultEffects() const = 0;
    // Entry index of the upgrade list; an index outside it is an out-of-range error.
    virtual const AbstractSpellUpgrade& GetUpdradeByIndex(int index) const = 0;
    virtual std::vector<const AbstractSpellUpgrade*> GetUpdrades() const = 0;
};

}  // namespace data
