/*
 * Fills the spell panel from a model that joins the spell's data, its visual record and its
 * upgrade numbers. Init can be called again for another spell, as it overwrites each part and
 * rebuilds the stat lines.
 */
#include "lobby/cards/SpellInfoMiniUI.h"

#include <charconv>

#include "data/spells/SpellEnums.h"
#include "engine/ui/Sprite.h"
#include "framework/localization/Localizer.h"

namespace lobby {

void SpellInfoMiniUI::Configure(const Parts& parts) {
    _ico = parts.ico;
    _caption = parts.caption;
    _description = parts.description;
    _pnlPassive = parts.pnlPassive;
    _stats.Configure(parts.statsPlaceHolder, parts.statTemplate);
    _btnInfo = parts.btnInfo;
}

void SpellInfoMiniUI::Awake() {
    if (auto* button = _btnInfo.TryGet()) Own(button->OnClick().Subscribe([this] { onClickInfo.Invoke(); }));
}

void SpellInfoMiniUI::Init(const progress::SpellDataModel& spellDataModel) {
    _pnlPassive->SwitchTo(spellDataModel.data->ActionType() == data::SpellActions::Passive);
    // The visual record may be missing: icon and texts are then blanked, so nothing of the
    // previous spell stays. The other two parts are read unchecked and must be set.
    const data::SpellsConfig::Data* visual = spellDataModel.visualizeData;
    _ico->SetSprite(visual && !visual->ico.empty() ? engine::Sprite::Load(visual->ico) : nullptr);
    _caption->SetText(visual ? visual->caption : std::string());
    _description->SetText(visual ? framework::Localizer::Localize(visual->description) : std::string());
    _stats.DestroyAll();
    for (const auto& stat : spellDataModel.upgradeData->GetStats())
        _stats.CreateNewItem()->Init(stat.caption, FloatText(stat.value));
}

std::string SpellInfoMiniUI::FloatText(float value) {
    char buffer[32];
    // Writes the shortest text that reads back as the same float. No terminating zero is added, so
    // the string's end comes from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace lobby
