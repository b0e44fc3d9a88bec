#pragma once
// The merge panel: three places for hero cards of one tier and hero, the merge price and the merge button.
// The lobby's merge bench (MergeSystem) keeps the cards; the panel only mirrors what the bench tells and
// raises the taps. The merge button is Active only with three cards shown and a price the player can pay.
// For now the panel writes how many cards it shows (and a price it cannot pay) into its caption; the price
// list and the notes come later.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Panel.h"
#include "lobby/cards/CardModelPtr.h"
#include "lobby/cards/ItemCardPlaceUI.h"
#include "progress/MergeSystem.h"

namespace lobby {

class MergeCardsUI : public framework::Panel {
public:
    // The number of places a merge takes.
    static constexpr int MERGE_PLACES = progress::MergeSystem::NEED_ITEMS_TO_MERGE;

    // A place was tapped (LastClickedIndex is its position by then).
    engine::EventView<ItemCardPlaceUI*> OnClickItem() { return engine::EventView<ItemCardPlaceUI*>(onClickItem); }

    // Designer wiring: the places in slot order, the merge button, the caption.
    void AddItemPlace(ItemCardPlaceUI* place) { _itemsPlaces.emplace_back(place); }
    void SetButtonMerge(framework::CustomButton* button) { _btnMerge = button; }
    void SetCaption(engine::Text* caption) { _caption = caption; }
    framework::CustomButton* ButtonMerge() const { return _btnMerge.TryGet(); }
    // The place at a position of the list (std::out_of_range for none there).
    ItemCardPlaceUI* ItemPlace(int placeIndex) const;

    // The position of the place tapped last, -1 before the first tap.
    int LastClickedIndex() const { return _lastClickedIndex; }

    // Shows the card at the place.
    void PlaceCardTo(const CardModelPtr& cardModel, int placeIndex);
    // The merge price to judge the button by: the bench's own model, or none; it lives with the bench.
    void SetPricesModel(const progress::MergeSystem::IPricesModel* pricesModel) { _pricesModel = pricesModel; }
    // Sets the merge button for the cards shown and the price.
    void UpdateVisual();
    // Empties the place and sets the merge button DeActive.
    void Clear(int placeIndex);
    // Empties every place.
    void Clear();

    // The player presses the merge button.
    void ClickMerge();

protected:
    // Each place's tap records its position, then is told.
    void Awake() override;

private:
    int FilledPlaces() const;
    void WriteSummary();

    engine::Event<ItemCardPlaceUI*> onClickItem;

    std::vector<engine::Ref<ItemCardPlaceUI>> _itemsPlaces;
    engine::Ref<framework::CustomButton> _btnMerge;
    engine::Ref<engine::Text> _caption;
    const progress::MergeSystem::IPricesModel* _pricesModel = nullptr;
    int _lastClickedIndex = -1;
};

}  // namespace lobby
