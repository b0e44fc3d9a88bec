#pragma once
// Gives its card a shield aura: a damage shield for the card and its allies on the battle area.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/ShieldAuraSpellData.h"

namespace battle {

class ShieldAuraSpellPrefab : public AbstractSpellPrefab<data::ShieldAuraSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
