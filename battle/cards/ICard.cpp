/*
 * Builds the data layer's spell list anew on each call, in the order of SpellModels.
 */
#include "battle/cards/ICard.h"

#include "battle/spells/SpellModel.h"

namespace battle {

std::vector<const data::ISpellData*> ICardWithSpells::GetSpellsData() const {
    std::vector<const data::ISpellData*> out;
    for (SpellModel* m : SpellModels()) out.push_back(&m->Data());
    return out;
}

}  // namespace battle
