#pragma once
// Gives its card a fury damage aura: more damage for the card and its allies on the battle area.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/FuryDamageSpellData.h"

namespace battle {

class FuryDamageSpellPrefab : public AbstractSpellPrefab<data::FuryDamageSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
