#pragma once
// Drains manaSteal mana from the target to the caster; a percent of what was taken is also lost from the
// target's HP, straight off its HP.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/ManaStealToDamageSpellData.h"

namespace battle {

class ManaStealToDamageSpellPrefab : public AbstractSpellPrefab<data::ManaStealToDamageSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
