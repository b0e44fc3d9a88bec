#pragma once
// Gives its card a life aura: healing at each turn start for the card and its allies on the battle area.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/LifeAuraSpellData.h"

namespace battle {

class LifeAuraSpellPrefab : public AbstractSpellPrefab<data::LifeAuraSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
