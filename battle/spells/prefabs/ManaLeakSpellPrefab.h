#pragma once
// Arms its own card with mana leak: every card it attacks loses mana. The buff sits on its own card.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/ManaLeakSpellData.h"

namespace battle {

class ManaLeakSpellPrefab : public AbstractSpellPrefab<data::ManaLeakSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
