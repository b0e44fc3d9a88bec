/*
 * Forwards the top bar's presses as events and redraws the counters, VIP badge and player block
 * from the saved progress. Init draws nothing itself, so UpdateVisual has to follow it.
 */
#include "lobby/frame/TopPanelUI.h"

#include "economy/offers/VipHandler.h"
#include "engine/core/Enum.h"
#include "progress/Progress.h"

namespace lobby {

void TopPanelUI::Init(const progress::IPlayerData& playerData) {
    // Dropping the old subscriptions first keeps a second Init from raising each press twice.
    _subscriptions.clear();
    // The lambda reads _playerData when the press comes, so the pointer may be set after this
    // line.
    _subscriptions.emplace_back(
        _btnPlayer->OnClick().Subscribe([this] { onClickPlayer.Invoke(*_playerData); }));
    _playerData = &playerData;
    _playerUI->SetModel(playerData);
    for (data::GameResources resource : engine::Enum<data::GameResources>::Values())
        _subscriptions.emplace_back(_resources.Item(resource)->OnClickAdd().Subscribe(
            [this, resource] { onClickAdd.Invoke(resource); }));
    _subscriptions.emplace_back(_btnSettings->OnClick().Subscribe([this] { onClickSettings.Invoke(); }));
    _subscriptions.emplace_back(
        progress::Progress::Instance()->game.OnActiveVIP().Subscribe([this] { UpdateVisual(); }));
    _subscriptions.emplace_back(economy::VipHandler::OnDisabledVIP().Subscribe([this] { UpdateVisual(); }));
}

void TopPanelUI::UpdateVisual() {
    const progress::Game& game = progress::Progress::Instance()->game;
    for (data::GameResources resource : engine::Enum<data::GameResources>::Values())
        _resources.Item(resource)->SetValue(game.GetResource(resource));
    _pnlVIP->SwitchTo(game.isActiveVip);
    _playerUI->UpdateVisual();
}

// The lambdas hold this bar, and the VIP events come from outside it, so they must not reach it
// once it is destroyed.
void TopPanelUI::OnDestroy() { _subscriptions.clear(); }

}  // namespace lobby
