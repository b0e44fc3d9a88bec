#pragma once
// Gives the target's team elixirRestore elixir, and with a chance one more, within the elixir's range (spell
// card ElixirBottle; needs no caster).
#include "battle/spells/AbstractSpellPrefab.h"
#include "data/spells/ElixirRestoreSpellData.h"

namespace battle {

class ElixirRestoreSpellPrefab : public AbstractSpellPrefab<data::ElixirRestoreSpellData> {
public:
    void Use(AbstractCard* target) override;
};

}  // namespace battle
