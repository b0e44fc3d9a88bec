/*
 * Runs the set-up of the tab controllers and panels in a fixed order, then connects the clicks
 * that only open a dialog or pass an event on; the slot, top-bar and statistics clicks are wired
 * last, after the panels' own Init calls.
 */
#include "lobby/hub/LobbyUI.h"

#include "lobby/chests/ItemSlotBoxUnlocking.h"

namespace lobby {

void LobbyUI::Init() {
    _mainCategoriesController.Init();
    _cardsCategoriesController.Init();
    // Heard before the hub: the card-kind strip belongs to the cards sub-tab only.
    Own(_cardsCategoriesController.OnChanging().Subscribe([this](CardsCategoriesController::Categories category) {
        _cardsTypesCategoriesController.Panel()->SwitchTo(category == CardsCategoriesController::Categories::Cards);
    }));
    _cardsTypesCategoriesController.Init();
    _bonusesCategoriesController.Init();

    _slotsBoxUnlocking->Init();
    // The reward view is handed over here, so it has to be set before Init runs.
    _unboxingVisualizer->Init(_rewardVisualizer.Get());
    _seasonsUI->Init();
    _dailyBonus->Init();
    _dailyMissions->Init();

    Own(_slotsBoxUnlocking->OnClickUnlock().Subscribe([this](SlotsBoxUnlocking::ItemSlotBoxUnlocking* item) {
        // The dialog is given the clicked slot's id before it appears.
        _unlockBoxModal->Init(item->Id());
        _unlockBoxModal->Show();
    }));
    Own(_topPanel->OnClickSettings().Subscribe([this] {
        _settingsModal->Show();
        _settingsModal->UpdateVisual();
    }));
    Own(_topPanel->OnClickPlayer().Subscribe([this](const progress::IPlayerData& player) {
        _playerEditModal->SetModel(&player);
        _playerEditModal->Show();
        _playerEditModal->UpdateVisual();
    }));
    // Without a statistics button nothing is subscribed, and onClickStatisticks is not raised.
    if (auto* statistics = _btnStatistics.TryGet())
        Own(statistics->OnClick().Subscribe([this] { onClickStatisticks.Invoke(); }));
}

}  // namespace lobby
