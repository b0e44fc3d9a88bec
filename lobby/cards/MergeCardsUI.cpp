#include "lobby/cards/MergeCardsUI.h"

#include <cstddef>
#include <string>

#include "lobby/cards/CardsCaptions.h"

namespace lobby {

using States = framework::CustomButton::States;

void MergeCardsUI::Awake() {
    for (int i = 0; i < static_cast<int>(_itemsPlaces.size()); ++i) {
        ItemCardPlaceUI* place = _itemsPlaces[static_cast<std::size_t>(i)].Get();
        Own(place->OnClick().Subscribe([this, place, i] {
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
    WriteSummary();
}

void MergeCardsUI::UpdateVisual() {
    const bool enough = _pricesModel && _pricesModel->IsEnought();
    _btnMerge->SetState(FilledPlaces() == MERGE_PLACES && enough ? States::Active : States::DeActive);
    WriteSummary();
}

void MergeCardsUI::Clear(int placeIndex) {
    ItemPlace(placeIndex)->Clear();
    _btnMerge->SetState(States::DeActive);
    WriteSummary();
}

void MergeCardsUI::Clear() {
    for (int i = 0; i < static_cast<int>(_itemsPlaces.size()); ++i) Clear(i);
}

void MergeCardsUI::ClickMerge() {
    if (auto* button = _btnMerge->Button()) button->Press();
}

int MergeCardsUI::FilledPlaces() const {
    int filled = 0;
    for (const auto& place : _itemsPlaces)
        if (place->IsPlaced()) ++filled;
    return filled;
}

void MergeCardsUI::WriteSummary() {
    const int filled = FilledPlaces();
    const bool enough = _pricesModel && _pricesModel->IsEnought();
    std::string text = "Merge: " + std::to_string(filled) + " of " + std::to_string(MERGE_PLACES) + " cards";
    if (filled == MERGE_PLACES && !enough) text += ", not enough resources";
    WriteCaption(_caption, text);
}

}  // namespace lobby
