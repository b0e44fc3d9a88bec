#pragma once
// The merge panel: three places for hero cards of one tier and hero, the merge price and the merge button,
// a note while cards are missing and one when three are placed but the price cannot be paid. The lobby's
// merge bench (MergeSystem) keeps the cards; the panel only mirrors what the bench tells and raises the
// taps. Its back button hides it.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Panel.h"
#include "lobby/cards/CardModelPtr.h"
#include "lobby/cards/ItemCardPlaceUI.h"
#include "lobby/cards/PricesVisualizerUI.h"
#include "progress/MergeSystem.h"

namespace lobby {

class MergeCardsUI : public framework::Panel {
public:
    // The number of places a merge takes.
    static constexpr int MERGE_PLACES = progress::MergeSystem::NEED_ITEMS_TO_MERGE;

    // A place was tapped (LastClickedIndex is its position by then).
    engine::EventView<ItemCardPlaceUI*> OnClickItem() { return engine::EventView<ItemCardPlaceUI*>(onClickItem); }

    // Designer wiring: the places in slot order, the buttons, the two notes and the price list.
    void AddItemPlace(ItemCardPlaceUI* place) { _itemsPlaces.emplace_back(place); }
    void SetButtonBack(framework::CustomButton* button) { _btnBack = button; }
    void SetButtonMerge(framework::CustomButton* button) { _btnMerge = button; }
    void SetNotes(framework::Panel* needCardsToUpgrade, framework::Panel* notEnoghResources) {
        _pnlNeedCardsToUpgrade = needCardsToUpgrade;
        _pnlNotEnoghResources = notEnoghResources;
    }
    void SetPricesVisualizer(PricesVisualizerUI* prices) { _pricesVisualizerUI = prices; }
    framework::CustomButton* ButtonBack() const { return _btnBack.TryGet(); }
    framework::CustomButton* ButtonMerge() const { return _btnMerge.TryGet(); }
    framework::Panel* NeedCardsToUpgrade() const { return _pnlNeedCardsToUpgrade.TryGet(); }
    framework::Panel* NotEnoghResources() const { return _pnlNotEnoghResources.TryGet(); }
    PricesVisualizerUI* PricesVisualizer() const { return _pricesVisualizerUI.TryGet(); }
    // The place at a position of the list (std::out_of_range for none there).
    ItemCardPlaceUI* ItemPlace(int placeIndex) const;

    // The position of the place tapped last, -1 before the first tap.
    int LastClickedIndex() const { return _lastClickedIndex; }

    // Shows the card at the place.
    void PlaceCardTo(const CardModelPtr& cardModel, int placeIndex);
    // The merge price to judge the button by, also given to the price list (nothing drawn yet); it lives
    // with the bench.
    void SetPricesModel(const PricesVisualizerUI::AbstractModel* pricesModel);
    // Redraws the price list, then sets the button and the notes for the cards shown and the price.
    void UpdateVisual();
    // Empties the place, shows the "more cards needed" note and sets the merge button DeActive.
    void Clear(int placeIndex);
    // Empties every place.
    void Clear();

protected:
    // The back button hides the panel; each place's tap records its position, then is told.
    void Awake() override;

private:
    int FilledPlaces() const;

    engine::Event<ItemCardPlaceUI*> onClickItem;

    std::vector<engine::Ref<ItemCardPlaceUI>> _itemsPlaces;
    engine::Ref<framework::CustomButton> _btnBack;
    engine::Ref<framework::CustomButton> _btnMerge;
    engine::Ref<framework::Panel> _pnlNeedCardsToUpgrade;
    engine::Ref<framework::Panel> _pnlNotEnoghResources;
    engine::Ref<PricesVisualizerUI> _pricesVisualizerUI;
    const PricesVisualizerUI::AbstractModel* _pricesModel = nullptr;
    int _lastClickedIndex = -1;
};

}  // namespace lobby
