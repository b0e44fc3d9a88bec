/*
 * Runs a spell's use as the owner's check followed by two events, leaving payment and effect to
 * the listeners.
 */
#include "battle/spells/SpellModel.h"

#include "framework/utils/CustomDebug.h"

namespace battle {

SpellModel::SpellModel(const data::ISpellData& spellData, int upgradeIndex)
    : _data(&spellData), _upgradeIndex(upgradeIndex), _upgrade(&spellData.GetUpdradeByIndex(upgradeIndex)) {}

bool SpellModel::Use(AbstractCard* card) {
    // Passing true lets the check log its refusal; CanPay passes false, so merely asking logs
    // nothing. Returning here keeps an unpaid use from reaching any listener.
    if (_useCheck && !_useCheck(true)) return false;
    onUsing.Invoke(card);
    onUse.Invoke(card);
    return true;
}

void SpellModel::Enable() {
    if (_isEnabled) framework::CustomDebug::LogError("Can not enable while enabled");
    _isEnabled = true;
    onEnabled.Invoke(this);
}

void SpellModel::Disable() {
    if (!_isEnabled) framework::CustomDebug::LogError("Can not disable while disabled");
    _isEnabled = false;
}

const data::SpellsConfig::Data* SpellModel::VisualizeData() const {
    return data::SpellsConfig::Instance().GetSpellById(_data->Id());
}

}  // namespace battle
