/*
 * Mirrors the bench's cards in the places and derives the merge button and both notes from them.
 * Placing a card or setting a price redraws neither button nor notes, so UpdateVisual has to
 * follow.
 */
#include "lobby/cards/MergeCardsUI.h"

#include <cstddef>

namespace lobby {

using States = framework::CustomButton::States;

void MergeCardsUI::Awake() {
    if (auto* back = _btnBack.TryGet()) Own(back->OnClick().Subscribe([this] { Hide(); }));
    for (int i = 0; i < static_cast<int>(_itemsPlaces.size()); ++i) {
        ItemCardPlaceUI* place = _itemsPlaces[static_cast<std::size_t>(i)].Get();
        Own(place->OnClick().Subscribe([this, place, i] {
            // Stored before the event is raised, so a handler that reads LastClickedIndex gets
            // this tap and not the previous one.
            _lastClickedIndex = i;
            onClickItem.Invoke(place);
        }));
    }
}

ItemCardPlaceUI* MergeCardsUI::ItemPlace(int placeIndex) const {
    return _itemsPlaces.at(static_cast<std::size_t>(placeIndex)).Get();
}

void MergeCardsUI::PlaceCardTo(const CardModelPtr& cardModel, int placeIndex) {
    ItemPlace(placeIndex)->PlaceCard(cardModel);
}

void MergeCardsUI::SetPricesModel(const PricesVisualizerUI::AbstractModel* pricesModel) {
    _pricesModel = pricesModel;
    _pricesVisualizerUI->SetModel(pricesModel);
}

void MergeCardsUI::UpdateVisual() {
    _pricesVisualizerUI->UpdateVisual();
    const int filled = FilledPlaces();
    const bool enough = _pricesModel && _pricesModel->IsEnought();
    // No price model counts as not enough. With two of three places filled only the first note is
    // switched on, whatever the price; with three filled and too few resources, only the second.
    _btnMerge->SetState(filled == MERGE_PLACES && enough ? States::Active : States::DeActive);
    _pnlNeedCardsToUpgrade->SwitchTo(filled != MERGE_PLACES);
    _pnlNotEnoghResources->SwitchTo(filled == MERGE_PLACES && !enough);
}

void MergeCardsUI::Clear(int placeIndex) {
    ItemPlace(placeIndex)->Clear();
    // One emptied place already rules out a merge, so no count or price check is needed here.
    _pnlNeedCardsToUpgrade->Show();
    _btnMerge->SetState(States::DeActive);
}

void MergeCardsUI::Clear() {
    for (int i = 0; i < static_cast<int>(_itemsPlaces.size()); ++i) Clear(i);
}

int MergeCardsUI::FilledPlaces() const {
    int filled = 0;
    for (const auto& place : _itemsPlaces)
        if (place->IsPlaced()) ++filled;
    return filled;
}

}  // namespace lobby
