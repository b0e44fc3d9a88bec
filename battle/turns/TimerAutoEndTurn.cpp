/*
 * Limits a turn's length by two routes armed together at its start: a coroutine waiting in game
 * time and a periodic check against the server clock. Whichever is due first calls EndTurn, and
 * the controller's relayed end then cancels the wait. The check also refreshes the shown time
 * left.
 */
#include "battle/turns/TimerAutoEndTurn.h"

#include "battle/team/IReadOnlyLevelTeamData.h"
#include "battle/turns/ITurnsLevelController.h"
#include "battle/turns/PlayerTurnHandler.h"
#include "battle/turns/PlayersTurnsController.h"
#include "framework/services/ServerClock.h"
#include "framework/utils/GameFuncs.h"

namespace battle {

void TimerAutoEndTurn::Awake() {
    PlayersTurnsController& turns = _levelController->GetPlayersTurnsController();
    _onStartTurn = turns.OnStartTurn().Subscribe([this](data::Teams team) { OnStartTurn(team); });
    _onEndTurn = turns.OnEndTurn().Subscribe([this](data::Teams team) { OnEndTurn(team); });
    _onStop = turns.OnStop().Subscribe([this] { OnStop(); });
    _repeatersFramesToActionCheck =
        std::make_unique<framework::RepeatersFramesToAction>(FRAMES_TO_CHECK, [this] { Check(); });
}

void TimerAutoEndTurn::FixedUpdate() {
    if (_repeatersFramesToActionCheck) _repeatersFramesToActionCheck->NextFrame();
}

void TimerAutoEndTurn::OnStartTurn(data::Teams /*team*/) {
    // The controller sets CurrentTurn before it relays the start, so this is already the starting
    // team.
    _currentLevelTeamTurn = _levelController->GetPlayersTurnsController().CurrentTurn();
    // A wait left from an earlier turn would otherwise cut this one short.
    StopCoroutine(_corotineToAutoEndTurn);
    _dateTimeStartTurn = framework::ServerClock::Now();
    _dateTimeAutoEndTurn = framework::Add(
        _dateTimeStartTurn, framework::TimeSpan::FromSeconds(static_cast<double>(TIME_TO_AUTO_END_TURN)));
    _corotineToAutoEndTurn = StartCoroutine(WaitToAutoEndTurn());
    _isStartTurn = true;
}

void TimerAutoEndTurn::OnEndTurn(data::Teams /*team*/) { StopCoroutine(_corotineToAutoEndTurn); }

// Stopping the turns raises no end event, so the pending wait has to be cancelled here.
void TimerAutoEndTurn::OnStop() {
    _onStartTurn.Reset();
    _onEndTurn.Reset();
    StopCoroutine(_corotineToAutoEndTurn);
}

engine::Coroutine TimerAutoEndTurn::WaitToAutoEndTurn() {
    co_await engine::WaitForSeconds(TIME_TO_AUTO_END_TURN);
    // The turn may have ended or been stopped without this wait hearing of it (a switch stopped on its own):
    // ending it again would start the opponent's turn out of order, or throw on a stopped switch.
    PlayerTurnHandler* turnHandler = CurrentTurnHandler();
    // EndTurn can run OnEndTurn and the opponent's OnStartTurn before it returns, so the coroutine
    // handle may by then belong to the next turn's wait.
    if (turnHandler && turnHandler->IsActiveTurn() && !turnHandler->IsStop()) turnHandler->EndTurn();
}

void TimerAutoEndTurn::Check() {
    if (!_isStartTurn) return;
    PlayerTurnHandler* turnHandler = CurrentTurnHandler();
    if (!turnHandler || !turnHandler->IsActiveTurn()) return;
    // For a turn started at 12:00:00 the end time is 12:00:20, so a check at 12:00:15 leaves 5
    // seconds.
    const framework::TimeSpan timeLeft =
        framework::GameFuncs::GetDeltaTime(framework::ServerClock::Now(), _dateTimeAutoEndTurn);
    if (framework::GameFuncs::IsTimeUp(timeLeft)) {
        turnHandler->EndTurn();
        // The opponent's turn may have started inside EndTurn; going on would write the ended
        // turn's time into that team's text.
        return;
    }
    const data::Teams team = _levelController->GetPlayersTurnsController().CurrentTurn();
    if (!_teamsData.ContainsKey(team)) return;
    if (engine::Text* text = _teamsData.Item(team).text.TryGet())
        text->SetText(framework::GameFuncs::GetStrTimeLeft(timeLeft));
}

PlayerTurnHandler* TimerAutoEndTurn::CurrentTurnHandler() const {
    if (!_levelController || _currentLevelTeamTurn == data::Teams::Undefined) return nullptr;
    return &_levelController->GetLevelTeamData(_currentLevelTeamTurn).TurnHandler();
}

}  // namespace battle
