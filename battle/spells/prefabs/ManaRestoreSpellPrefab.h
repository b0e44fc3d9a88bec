#pragma once
// Gives the target back manaRestore mana, up to its maximum.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/ManaRestoreSpellData.h"

namespace battle {

class ManaRestoreSpellPrefab : public AbstractSpellPrefab<data::ManaRestoreSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
