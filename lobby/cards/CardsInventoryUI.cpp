/*
 * Rebuilds the grid from its model, passes each tile's click on as the grid's own, and finds or
 * unselects the current tiles.
 */
#include "lobby/cards/CardsInventoryUI.h"

namespace lobby {

void CardsInventoryUI::UpdateVisual() {
    // Subscriptions go before the tiles, so an old tile that lives until the end of the frame can
    // no longer reach onClick.
    _tileClicks.clear();
    _cards.DestroyAll();
    if (_model) {
        for (const CardModelPtr& cardModel : _model->GetCardsModels()) {
            CardInventoryWrapper* tile = _cards.CreateNewItem();
            tile->SetModel(cardModel);
            _tileClicks.emplace_back(tile->OnClick().Subscribe([this](CardInventoryWrapper* t) { onClick.Invoke(t); }));
            tile->UpdateVisual();
            // Marking comes after SetModel because a model may read the tile's card, as the deck
            // and merge lists do for its instance id.
            _model->OnUpdateVisual(*tile);
        }
    }
}

void CardsInventoryUI::SetUnSelectAllItems() {
    for (CardInventoryWrapper* tile : _cards.Items())
        if (tile) tile->ViewSelectedStates().SwitchTo(CardInventoryWrapperSelectedStates::SelectedStates::UnSelected);
}

CardInventoryWrapper* CardsInventoryUI::FindItemByInstanceId(int instanceId) const {
    for (CardInventoryWrapper* tile : _cards.Items())
        if (tile && tile->CardModel()->InstanceId() == instanceId) return tile;
    return nullptr;
}

}  // namespace lobby
