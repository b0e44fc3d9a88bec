#pragma once
// Lowers the target's damage stat by decreaseDamage for as long as the target lives (spell card FogOfWar);
// the stat may go below 0.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/DamageDecreaseSpellData.h"

namespace battle {

class DamageDecreaseSpellPrefab : public AbstractSpellPrefab<data::DamageDecreaseSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
