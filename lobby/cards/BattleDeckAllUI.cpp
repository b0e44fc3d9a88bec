#include "lobby/cards/BattleDeckAllUI.h"

#include <string>

#include "lobby/cards/CardsCaptions.h"

namespace lobby {

namespace {

std::string Filled(const BattleDeckUI& row) {
    int filled = 0;
    const auto places = row.Items();
    for (const ItemCardPlaceUI* place : places)
        if (place && place->IsPlaced()) ++filled;
    return std::to_string(filled) + " of " + std::to_string(places.size());
}

}  // namespace

void BattleDeckAllUI::SetModel(Model model) {
    _model = std::move(model);
    _battleDeckCards->SetModel(_model->CardsModel());
    _battleDeckSpellsCards->SetModel(_model->SpellsCardsModel());
    _cardsClicks = _battleDeckCards->OnClick().Subscribe(
        [this](ItemCardPlaceUI* place, const BattleDeckUI::Model& row) { onClickBattleDeckCard.Invoke(place, row); });
    _spellsCardsClicks = _battleDeckSpellsCards->OnClick().Subscribe(
        [this](ItemCardPlaceUI* place, const BattleDeckUI::Model& row) { onClickBattleDeckSpellCard.Invoke(place, row); });
}

void BattleDeckAllUI::UpdateVisual() {
    _battleDeckCards->UpdateVisual();
    _battleDeckSpellsCards->UpdateVisual();
    WriteCaption(_caption, "Heroes: " + Filled(*_battleDeckCards) + ", spells: " + Filled(*_battleDeckSpellsCards));
}

}  // namespace lobby
