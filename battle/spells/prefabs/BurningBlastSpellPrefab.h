#pragma once
// A burn on the target for lifeTimeTurnes turn starts; the spell itself deals no damage. Needs no caster
// (the spell card FireBall carries it).
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/BurningBlastSpellData.h"

namespace battle {

class BurningBlastSpellPrefab : public AbstractSpellPrefab<data::BurningBlastSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
