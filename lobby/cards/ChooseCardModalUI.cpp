/*
 * Ties the grid, the info panel and the choose button together. A tile's click makes it the
 * current one and refreshes the panel and the selection; the choose button then hands that tile to
 * the action model. Awake makes both subscriptions, so the grid and the button must be wired
 * before it runs.
 */
#include "lobby/cards/ChooseCardModalUI.h"

#include "framework/utils/CustomDebug.h"
#include "lobby/cards/BaseCardInfoModel.h"

namespace lobby {

void ChooseCardModalUI::Awake() {
    BaseModal::Awake();
    Own(_cardsInventory->OnClick().Subscribe([this](CardInventoryWrapper* tile) { OnClickItemCardsInventory(tile); }));
    Own(_btnChoose->OnClick().Subscribe([this] { OnClickChoose(); }));
}

void ChooseCardModalUI::ClickChoose() {
    // Pressing the inner button sends this through the button's own click handling rather than
    // straight to OnClickChoose.
    if (auto* button = _btnChoose->Button()) button->Press();
}

void ChooseCardModalUI::OnClickItemCardsInventory(CardInventoryWrapper* tile) {
    framework::CustomDebug::Log("OnClickItemCardsInventory");
    _currentCardInventoryWrapper = tile;
    if (_actionModel) _actionModel->OnClickItemCardsInventory(*tile);
    _cardInfo->SetModel(std::make_shared<BaseCardInfoModel>(tile->CardModel()));
    _cardInfo->UpdateVisual();
    // Clearing every tile before selecting this one leaves a single selection, also when the same
    // tile is tapped twice.
    _cardsInventory->SetUnSelectAllItems();
    tile->ViewSelectedStates().SwitchTo(CardInventoryWrapperSelectedStates::SelectedStates::Selected);
}

void ChooseCardModalUI::OnClickChoose() {
    if (_btnChoose->CurrentState() != framework::CustomButton::States::Active) return;
    // A tile destroyed by a rebuild of the grid is no choice: its card may not be a candidate any more.
    CardInventoryWrapper* tile = _currentCardInventoryWrapper.TryGet();
    if (_actionModel && tile) _actionModel->OnClickChooseActive(tile);
}

}  // namespace lobby
