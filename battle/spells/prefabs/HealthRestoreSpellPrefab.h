#pragma once
// Gives the target back healthRestore HP, up to its maximum.
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/HealthRestoreSpellData.h"

namespace battle {

class HealthRestoreSpellPrefab : public AbstractSpellPrefab<data::HealthRestoreSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
