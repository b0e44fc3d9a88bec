#include "battle/turns/PlayerTurnHandler.h"

#include <stdexcept>

#include "framework/services/ServerTime.h"

namespace battle {

namespace {

engine::Coroutine EndTurnAfter(PlayerTurnHandler* handler, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (handler->IsActiveTurn()) handler->EndTurn();
}

}  // namespace

void PlayerTurnHandler::Init(data::Teams team, FuncGetAllCardsAtBattle funcGetAllCardsAtBattle) {
    _team = team;
    _funcGetAllCardsAtBattle = std::move(funcGetAllCardsAtBattle);
}

void PlayerTurnHandler::StartTurn() {
    if (_isStop) throw std::logic_error("Can not call StartTurn when IsStop == true");
    _isActiveTurn = true;
    onStartTurn.Invoke();
}

void PlayerTurnHandler::EndTurn() {
    if (_isStop) throw std::logic_error("Can not call EndTurn when IsStop == true");
    _isStartedTimerToAutoEndTurn = false;
    StopOwnTimer();
    _isActiveTurn = false;
    onEndTurn.Invoke();
}

void PlayerTurnHandler::Stop() {
    StopOwnTimer();
    _isActiveTurn = false;
    _isStop = true;
}

bool PlayerTurnHandler::TryEndTurn() {
    if (!_isActiveTurn) return false;
    EndTurn();
    return true;
}

void PlayerTurnHandler::StartTimerToAutoEndTurn() {
    _isStartedTimerToAutoEndTurn = true;
    _dateTimeStartTurn = framework::ServerTime::DateTime();
    _dateTimeAutoEndTurn = framework::Add(_dateTimeStartTurn, framework::TimeSpan::FromSeconds(TIME_TO_AUTO_END_TURN));
    StopOwnTimer();
    _corotineToAutoEndTurn = StartCoroutine(EndTurnAfter(this, TIME_TO_AUTO_END_TURN));
}

void PlayerTurnHandler::StopOwnTimer() { StopCoroutine(_corotineToAutoEndTurn); }

}  // namespace battle
