#pragma once
// A silence on the target for lifeTimeTurnes turn starts.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/SilenceSpellData.h"

namespace battle {

class SilenceSpellPrefab : public AbstractSpellPrefab<data::SilenceSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
