#pragma once
// Arms its own card with a cuirass shield: every card-form hit on it shrinks by a percent.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/CuirassShieldSpellData.h"

namespace battle {

class CuirassShieldSpellPrefab : public AbstractSpellPrefab<data::CuirassShieldSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
