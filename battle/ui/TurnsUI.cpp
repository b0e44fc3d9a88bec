/*
 * Keeps the shown turn button in line with the bound turn handler, and sends the end-turn click
 * back to it.
 */
#include "battle/ui/TurnsUI.h"

namespace battle {

void TurnsUI::Bind(PlayerTurnHandlerUI* playerTurnHandler) {
    // Old subscriptions go before the new handler is stored, so a rebind never leaves two handlers
    // switching the views; binding null just disconnects.
    _subscriptions.clear();
    _playerTurnHandler = playerTurnHandler;
    if (!playerTurnHandler) return;
    _subscriptions.emplace_back(playerTurnHandler->OnStartedTurn().Subscribe([this] { ShowTurn(); }));
    _subscriptions.emplace_back(playerTurnHandler->OnEndedTurn().Subscribe([this] { ShowTurn(); }));
    if (TurnButton* endTurn = _turnButtons.Item(Turns::EndTurn))
        _subscriptions.emplace_back(endTurn->OnClick().Subscribe([this] {
            if (auto* handler = _playerTurnHandler.TryGet()) handler->OnClickEndTurn();
        }));
}

void TurnsUI::ShowTurn() {
    if (auto* handler = _playerTurnHandler.TryGet())
        _turnButtons.SwitchTo(handler->IsActiveTurn() ? Turns::EndTurn : Turns::EnemyTurn);
}

}  // namespace battle
