#pragma once
// Arms its own card with critical strikes: each attack may deal a further share of its damage stat.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/CriticalDamageSpellData.h"

namespace battle {

class CriticalDamageSpellPrefab : public AbstractSpellPrefab<data::CriticalDamageSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
