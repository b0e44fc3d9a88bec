#pragma once
// Arms its own card with blade back: a percent of every card-form hit on it goes back to the attacker.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/BladeBackSpellData.h"

namespace battle {

class BladeBackSpellPrefab : public AbstractSpellPrefab<data::BladeBackSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
