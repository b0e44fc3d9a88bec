/*
 * Keeps one deck place on screen in step with its saved place. Init stores the deck, the index and
 * the card maker; Follow subscribes to the saved place while the component is enabled;
 * UpdateVisual draws the current state. Both the events and UpdateVisual end in Clear or
 * ShowCardOf.
 */
#include "lobby/cards/ItemCardPlaceBattleDeckUI.h"

#include <exception>
#include <utility>

#include "framework/utils/CustomDebug.h"

namespace lobby {

void ItemCardPlaceBattleDeckUI::Init(int placeIndex, progress::BattleDeck& battleDeck, CardModelMaker funcCreateCardModel) {
    _funcCreateCardModel = std::move(funcCreateCardModel);
    index = placeIndex;
    _battleDeck = &battleDeck;
    // If Init comes before enabling, OnEnable subscribes later; if the place is already enabled,
    // this is the moment to do it.
    if (isActiveAndEnabled()) Follow();
}

void ItemCardPlaceBattleDeckUI::OnEnable() { Follow(); }

void ItemCardPlaceBattleDeckUI::OnDisable() {
    _onClear.Reset();
    _onPlaced.Reset();
}

progress::PlaceCard* ItemCardPlaceBattleDeckUI::SavedPlace() const {
    // Before Init, or with an index outside the saved places, there is no place: with 5 places, 0
    // to 4 are valid.
    if (!_battleDeck || index < 0 || index >= static_cast<int>(_battleDeck->_cardPlaces.size())) return nullptr;
    return &_battleDeck->_cardPlaces.At(static_cast<std::size_t>(index));
}

void ItemCardPlaceBattleDeckUI::Follow() {
    // Dropping the old subscriptions first makes Follow repeatable, and leaves none behind when
    // there is no saved place.
    _onClear.Reset();
    _onPlaced.Reset();
    progress::PlaceCard* place = SavedPlace();
    if (!place) return;
    _onClear = place->OnClear().Subscribe([this] { Clear(); });
    _onPlaced = place->OnPlaced().Subscribe([this](int cardId) { ShowCardOf(cardId); });
}

void ItemCardPlaceBattleDeckUI::UpdateVisual() {
    // The places may have been replaced by a load since the last refresh.
    if (isActiveAndEnabled()) Follow();
    const progress::PlaceCard* place = SavedPlace();
    if (!place || !place->IsBusy())
        Clear();
    else
        ShowCardOf(place->progressCardId);
}

void ItemCardPlaceBattleDeckUI::ShowCardOf(int cardId) {
    CardModelPtr card;
    try {
        card = _funcCreateCardModel(cardId);
    } catch (const std::exception& e) {
        // A card id the maker throws on is logged and shown as an empty place, so the exception
        // does not reach the event's sender.
        framework::CustomDebug::LogError(e.what());
        Clear();
        return;
    }
    PlaceCard(card);
}

}  // namespace lobby
