#include "battle/turns/PlayersTurnsController.h"

#include "battle/team/IReadOnlyLevelTeamData.h"
#include "battle/team/TeamsHelper.h"
#include "battle/turns/PlayerTurnHandler.h"
#include "framework/utils/CustomDebug.h"

namespace battle {

void PlayersTurnsController::Init(const LevelTeamsData& levelTeamsData) {
    _levelTeamsData = levelTeamsData;
    for (const auto& [team, teamData] : _levelTeamsData) {
        PlayerTurnHandler& turnHandler = teamData->TurnHandler();
        _subscriptions.emplace_back(
            turnHandler.OnStartTurn().Subscribe([this, t = team] { OnStartTurnTeam(t); }));
        _subscriptions.emplace_back(
            turnHandler.OnEndTurn().Subscribe([this, t = team] { OnEndTurnTeam(t); }));
    }
}

void PlayersTurnsController::SetTurnTeam(data::Teams team) {
    if (_isStop) {
        framework::CustomDebug::Log("Can not set turn when stopped!");
        return;
    }
    // Ending a turn here must not hand it to the opponent as well: the turn goes to `team` below. Otherwise
    // each running switch that ends would start its opponent's turn, and the loop would then end that one
    // too.
    {
        struct EndingTurns {
            bool& flag;
            bool previous;
            explicit EndingTurns(bool& f) : flag(f), previous(f) { flag = true; }
            ~EndingTurns() { flag = previous; }
        } endingTurns(_isEndingTurns);
        for (const auto& [t, teamData] : _levelTeamsData) {
            PlayerTurnHandler& turnHandler = teamData->TurnHandler();
            if (turnHandler.IsActiveTurn()) turnHandler.EndTurn();
        }
    }
    _levelTeamsData.at(team)->TurnHandler().StartTurn();
}

void PlayersTurnsController::Stop() {
    _isStop = true;
    for (const auto& [team, teamData] : _levelTeamsData) teamData->TurnHandler().Stop();
    onStop.Invoke();
}

void PlayersTurnsController::OnStartTurnTeam(data::Teams team) {
    _currentTurn = team;
    onStartTurn.Invoke(team);
}

void PlayersTurnsController::OnEndTurnTeam(data::Teams team) {
    onEndTurn.Invoke(team);
    if (_isEndingTurns) return;
    SetTurnTeam(TeamsHelper::GetOpponentTeamType(team));
}

}  // namespace battle
