#pragma once
// A card definition that carries spells.
#include "data/spells/ISpellData.h"
#include "framework/utils/Sequence.h"

namespace data {

class ICardDataWithSpells {
public:
    virtual ~ICardDataWithSpells() = default;
    // Lazily: a hero's attack spell then its further spell; a spell card's one spell.
    virtual framework::Sequence<const ISpellData*> AllSpells() const = 0;
};

}  // namespace data
