#include "lobby/cards/SpellInfoAdvancedModal.h"

#include <string>

#include "lobby/cards/CardsCaptions.h"

namespace lobby {

void SpellInfoAdvancedModal::SetModel(const progress::SpellDataModel& spellDataModel) {
    _model = spellDataModel;
    const std::string caption = spellDataModel.visualizeData ? spellDataModel.visualizeData->caption
                                                             : "Spell " + std::to_string(spellDataModel.data->Id());
    WriteCaption(_caption, caption + " (" + engine::Enum<data::SpellActions>::Name(spellDataModel.data->ActionType()) +
                               ", tier " + std::to_string(spellDataModel.upgradeIndex + 1) + ")");
}

}  // namespace lobby
