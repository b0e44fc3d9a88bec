#include "lobby/cards/BattleDeckUI.h"

#include <cstddef>
#include <utility>

namespace lobby {

void BattleDeckUI::SetModel(Model model) {
    _model = std::move(model);
    _placeClicks.clear();
    _placesForCard.DestroyAll();
    for (int i = 0; i < _model->BattleDeck().Capacity(); ++i) {
        ItemCardPlaceUI* place = _placesForCard.CreateNewItem();
        place->index = i;
        _placeClicks.emplace_back(place->OnClick().Subscribe([this, place] { onClick.Invoke(place, *_model); }));
    }
}

void BattleDeckUI::UpdateVisual() {
    if (!_model) return;
    const auto& savedPlaces = _model->BattleDeck().CardPlaces();
    const auto places = _placesForCard.Items();
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!places[i]) continue;
        const progress::PlaceCard* saved = i < savedPlaces.size() ? &savedPlaces.At(i) : nullptr;
        if (saved && saved->IsBusy())
            places[i]->PlaceCard(_model->FuncCreateCardModel()(saved->progressCardId));
        else
            places[i]->Clear();
    }
}

}  // namespace lobby
