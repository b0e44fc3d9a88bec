#pragma once
// A place of a battle deck row: it mirrors one saved place of the deck, with a remove button. While enabled
// it follows its saved place: a card placed there is shown, a cleared place is emptied.
//
// The saved place is found by its index at each use, never kept: a load of the progress replaces the
// deck's places, and the next UpdateVisual follows the new ones.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ui/CustomButton.h"
#include "lobby/cards/ItemCardPlaceUI.h"
#include "progress/sections/BattleDeck.h"

namespace lobby {

class ItemCardPlaceBattleDeckUI : public ItemCardPlaceUI {
public:
    using CardModelMaker = std::function<CardModelPtr(int cardId)>;

    // Designer wiring.
    void SetButtonRemove(framework::CustomButton* button) { _btnRemove = button; }
    framework::CustomButton* BtnRemove() const { return _btnRemove.TryGet(); }

    // Binds the widget to place `index` of the saved deck (a section of the progress, which outlives the
    // lobby), with the maker of a card model by its record id.
    void Init(int index, progress::BattleDeck& battleDeck, CardModelMaker funcCreateCardModel);
    // Shows the card of the saved place, or none. A place holding the id of a missing card record is
    // shown empty, with the error in the log.
    void UpdateVisual();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The saved place, or none (unbound, or a deck with fewer places).
    progress::PlaceCard* SavedPlace() const;
    void Follow();
    void ShowCardOf(int cardId);

    engine::Ref<framework::CustomButton> _btnRemove;
    progress::BattleDeck* _battleDeck = nullptr;
    CardModelMaker _funcCreateCardModel;
    engine::ScopedSubscription _onClear;
    engine::ScopedSubscription _onPlaced;
};

}  // namespace lobby
