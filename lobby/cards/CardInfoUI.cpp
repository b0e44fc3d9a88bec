#include "lobby/cards/CardInfoUI.h"

#include <stdexcept>
#include <string>

#include "data/cards/ICardDataWithSpells.h"
#include "lobby/cards/CardsCaptions.h"

namespace lobby {

namespace {

std::string Summary(const AbstractCardInfoModel& model) {
    std::string text = model.Caption() + ", tier " + std::to_string(model.Tier()) + ": ";
    if (model.IsMaxTier()) return text + "fully upgraded";
    const auto& price = model.PriceUpgrade();
    return text + std::to_string(model.CurrentQuantity()) + "/" + std::to_string(model.NeedQuantityToUpgrade()) +
           " cards, upgrade for " + std::to_string(price.value) + " " + price.Current().Name();
}

}  // namespace

void CardInfoUI::UpdateVisual() {
    if (!_model) throw std::logic_error("CardInfoUI: UpdateVisual without a model");
    _isUpgradeButtonShown = !_model->IsMaxTier();
    _spells.clear();
    if (const CardModelPtr card = _model->CardModel()) {
        if (const auto* withSpells = dynamic_cast<const data::ICardDataWithSpells*>(&card->Data()))
            for (const data::ISpellData* spell : withSpells->AllSpells()) _spells.emplace_back(*spell, _model->Tier() - 1);
    }
    WriteCaption(_caption, Summary(*_model));
}

bool CardInfoUI::TryUpdateVisual() {
    if (!_model) return false;
    UpdateVisual();
    return true;
}

void CardInfoUI::ClickUpgrade() {
    if (!isActiveAndEnabled() || !_isUpgradeButtonShown || !_model) return;
    if (CardModelPtr card = _model->CardModel()) onClickUpgrade.Invoke(std::move(card));
}

void CardInfoUI::ClickSpellInfo(int spellIndex) {
    onClickSpellInfo.Invoke(_spells.at(static_cast<std::size_t>(spellIndex)));
}

}  // namespace lobby
