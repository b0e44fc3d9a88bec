/*
 * Changes the turn state first and raises the event afterwards, so listeners of a start or an end
 * already read the new IsActiveTurn. An optional coroutine can end the turn by itself, and both
 * EndTurn and Stop cancel it.
 */
#include "battle/turns/PlayerTurnHandler.h"

#include <stdexcept>

#include "framework/services/ServerClock.h"

namespace battle {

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
    // Stop clears the active flag, so on a stopped switch this answers false instead of reaching
    // the throw in EndTurn.
    if (!_isActiveTurn) return false;
    EndTurn();
    return true;
}

void PlayerTurnHandler::StartTimerToAutoEndTurn() {
    _isStartedTimerToAutoEndTurn = true;
    _dateTimeStartTurn = framework::ServerClock::Now();
    _dateTimeAutoEndTurn = framework::Add(
        _dateTimeStartTurn, framework::TimeSpan::FromSeconds(static_cast<double>(TIME_TO_AUTO_END_TURN)));
    // A restart replaces the running timer, so an earlier one cannot cut the new 9.9 s short.
    StopOwnTimer();
    _corotineToAutoEndTurn = StartCoroutine(AutoEndTurnAfterTime());
}

engine::Coroutine PlayerTurnHandler::AutoEndTurnAfterTime() {
    co_await engine::WaitForSeconds(TIME_TO_AUTO_END_TURN);
    if (_isActiveTurn) EndTurn();
}

void PlayerTurnHandler::StopOwnTimer() {
    StopCoroutine(_corotineToAutoEndTurn);
    _corotineToAutoEndTurn.Reset();
}

}  // namespace battle
