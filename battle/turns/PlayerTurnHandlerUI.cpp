#include "battle/turns/PlayerTurnHandlerUI.h"

#include "battle/ui/TurnButton.h"

namespace battle {

void PlayerTurnHandlerUI::Init(data::Teams team, FuncGetAllCardsAtBattle funcGetAllCardsAtBattle) {
    PlayerTurnHandler::Init(team, std::move(funcGetAllCardsAtBattle));
    if (auto* turns = _turnsUI.TryGet())
        _onClick = turns->TurnsButtons().Item(TurnsUI::Turns::EndTurn)->OnClick().Subscribe([this] { OnClickEndTurn(); });
}

void PlayerTurnHandlerUI::OnClickEndTurn() {
    if (IsActiveTurn() && !IsStop()) EndTurn();
}

void PlayerTurnHandlerUI::StartTurn() {
    PlayerTurnHandler::StartTurn();
    if (auto* turns = _turnsUI.TryGet()) turns->TurnsButtons().SwitchTo(TurnsUI::Turns::EndTurn);
}

void PlayerTurnHandlerUI::EndTurn() {
    PlayerTurnHandler::EndTurn();
    if (auto* turns = _turnsUI.TryGet()) turns->TurnsButtons().SwitchTo(TurnsUI::Turns::EnemyTurn);
}

}  // namespace battle
