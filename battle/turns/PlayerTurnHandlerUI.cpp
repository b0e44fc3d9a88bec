/*
 * Routes the button's click through the overridden EndTurn, so a clicked end raises onEndedTurn as
 * well; other clicks are dropped.
 */
#include "battle/turns/PlayerTurnHandlerUI.h"

namespace battle {

void PlayerTurnHandlerUI::OnClickEndTurn() {
    if (IsActiveTurn() && !IsStop()) EndTurn();
}

void PlayerTurnHandlerUI::StartTurn() {
    PlayerTurnHandler::StartTurn();
    onStartedTurn.Invoke();
}

void PlayerTurnHandlerUI::EndTurn() {
    PlayerTurnHandler::EndTurn();
    onEndedTurn.Invoke();
}

}  // namespace battle
