#pragma once
// The attack every hero card carries: the target takes the caster's damage stat (never below 0) as card-form
// damage, so the target's buffs may change it.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/AttackSpellData.h"

namespace battle {

class AttackSpellPrefab : public AbstractSpellPrefab<data::AttackSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
