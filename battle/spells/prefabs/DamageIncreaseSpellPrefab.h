#pragma once
// Raises the target's damage stat by additionDamage for as long as the target lives (spell card BattleCry).
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/DamageIncreaseSpellData.h"

namespace battle {

class DamageIncreaseSpellPrefab : public AbstractSpellPrefab<data::DamageIncreaseSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
