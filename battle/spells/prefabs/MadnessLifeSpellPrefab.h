#pragma once
// Arms its own card with madness life: the card heals at every use of its attack.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/MadnessLifeSpellData.h"

namespace battle {

class MadnessLifeSpellPrefab : public AbstractSpellPrefab<data::MadnessLifeSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
