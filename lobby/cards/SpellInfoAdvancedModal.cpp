/*
 * Keeps its own copy of the spell model, so Model stays valid after the caller's object is gone.
 */
#include "lobby/cards/SpellInfoAdvancedModal.h"

namespace lobby {

void SpellInfoAdvancedModal::SetModel(const progress::SpellDataModel& spellDataModel) {
    _model = spellDataModel;
    _spellAction.SwitchTo(spellDataModel.data->ActionType());
    _spellInfoMiniUI->Init(spellDataModel);
}

}  // namespace lobby
