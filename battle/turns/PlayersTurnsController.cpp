#include "battle/turns/PlayersTurnsController.h"

#include <utility>

#include "battle/team/IReadOnlyLevelTeamData.h"
#include "battle/team/TeamsHelper.h"
#include "battle/turns/PlayerTurnHandler.h"
#include "framework/utils/CustomDebug.h"

namespace battle {

namespace {

// Sets a flag for the length of a scope and puts its value back after, an exception included.
struct FlagWhile {
    bool& flag;
    bool previous;
    explicit FlagWhile(bool& f) : flag(f), previous(f) { flag = true; }
    ~FlagWhile() { flag = previous; }
    FlagWhile(const FlagWhile&) = delete;
    FlagWhile& operator=(const FlagWhile&) = delete;
};

}  // namespace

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
        FlagWhile endingTurns(_isEndingTurns);
        for (const auto& [t, teamData] : _levelTeamsData) {
            PlayerTurnHandler& turnHandler = teamData->TurnHandler();
            if (turnHandler.IsActiveTurn()) turnHandler.EndTurn();
        }
    }
    _nextTurn = team;
    // A turn handed on while a turn is starting (a side that ends its turn at once) starts when that start
    // has unwound, from the loop below: the stack stays flat however many turns end that way.
    if (_isStartingTurn) return;
    FlagWhile startingTurn(_isStartingTurn);
    while (_nextTurn != data::Teams::Undefined) {
        const data::Teams next = std::exchange(_nextTurn, data::Teams::Undefined);
        if (_isStop) {
            framework::CustomDebug::Log("Can not set turn when stopped!");
            break;
        }
        _levelTeamsData.at(next)->TurnHandler().StartTurn();
    }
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
