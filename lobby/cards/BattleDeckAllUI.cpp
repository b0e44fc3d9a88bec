/*
 * Hands each half of the page's model to its row and forwards the row's taps as the page's own
 * events. Drawing is left to the rows, which draw nothing until SetModel has run.
 */
#include "lobby/cards/BattleDeckAllUI.h"

#include <utility>

namespace lobby {

void BattleDeckAllUI::SetModel(Model model) {
    _model = std::move(model);
    // Each row receives its own copy of its half.
    _battleDeckCards->SetModel(_model->CardsModel());
    _battleDeckSpellsCards->SetModel(_model->SpellsCardsModel());
    _cardsClicks = _battleDeckCards->OnClick().Subscribe(
        [this](ItemCardPlaceBattleDeckUI* place, const BattleDeckUI::Model& row) { onClickBattleDeckCard.Invoke(place, row); });
    _spellsCardsClicks = _battleDeckSpellsCards->OnClick().Subscribe(
        [this](ItemCardPlaceBattleDeckUI* place, const BattleDeckUI::Model& row) { onClickBattleDeckSpellCard.Invoke(place, row); });
}

void BattleDeckAllUI::UpdateVisual() {
    _battleDeckCards->UpdateVisual();
    _battleDeckSpellsCards->UpdateVisual();
}

}  // namespace lobby
