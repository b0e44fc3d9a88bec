#pragma once
// Drains healthSteal HP from the target straight off its HP (no buff of the victim changes it) and gives the
// caster what was actually taken.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/HealthStealSpellData.h"

namespace battle {

class HealthStealSpellPrefab : public AbstractSpellPrefab<data::HealthStealSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
