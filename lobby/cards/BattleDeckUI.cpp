/*
 * Builds one widget per saved place and wires its taps, then redraws them from the deck. Removal
 * writes to the deck first and redraws the whole row after.
 */
#include "lobby/cards/BattleDeckUI.h"

#include <utility>

namespace lobby {

void BattleDeckUI::SetModel(Model model) {
    _model = std::move(model);
    // The subscriptions belong to the old places, so they go before the widgets are destroyed.
    _placeClicks.clear();
    _placesForCard.DestroyAll();
    for (int i = 0; i < _model->BattleDeck().Capacity(); ++i) {
        ItemCardPlaceBattleDeckUI* place = _placesForCard.CreateNewItem();
        place->Init(i, _model->BattleDeck(), _model->FuncCreateCardModel());
        if (auto* remove = place->BtnRemove())
            _placeClicks.emplace_back(remove->OnClick().Subscribe([this, place] { Remove(place); }));
        _placeClicks.emplace_back(place->OnClick().Subscribe([this, place] { onClick.Invoke(place, *_model); }));
    }
}

void BattleDeckUI::UpdateVisual() {
    if (!_model) return;
    // Counted once for the whole row: with MinCapacity 3, four cards show four remove buttons, and
    // three cards show none.
    const int busy = static_cast<int>(_model->BattleDeck().GetBusyPlaces().size());
    for (ItemCardPlaceBattleDeckUI* place : _placesForCard.Items()) {
        if (!place) continue;
        place->UpdateVisual();
        if (auto* remove = place->BtnRemove())
            remove->gameObject()->SetActive(_model->MinCapacity() < busy && place->IsPlaced());
    }
}

void BattleDeckUI::Remove(ItemCardPlaceBattleDeckUI* place) {
    auto& places = _model->BattleDeck()._cardPlaces;
    // The index is checked against the saved list, whose size may differ from the capacity the row
    // was built with.
    if (place->index >= 0 && place->index < static_cast<int>(places.size()))
        places.At(static_cast<std::size_t>(place->index)).Clear();
    place->Clear();
    // The other places need redrawing too, since one card fewer can hide all their remove buttons.
    UpdateVisual();
}

}  // namespace lobby
