#pragma once
// The upgrade's damage as card-form damage (not the caster's damage stat), then a silence on the target for
// lifeTimeTurnes turn starts.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/FrostBiteSpellData.h"

namespace battle {

class FrostBiteSpellPrefab : public AbstractSpellPrefab<data::FrostBiteSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
