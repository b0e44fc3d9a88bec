#include "ai/balance/TwoAILevelController.h"

#include "battle/team/TeamsHelper.h"

namespace ai {

void TwoAILevelController::OnStartTurn(data::Teams) { TickCardsOnBattleArea(); }

void TwoAILevelController::OnEndTurn(data::Teams team) { PenaliseTeamWithoutCardsOnArea(team); }

void TwoAILevelController::EndGameChecker_DefeatTeam(data::Teams defeatTeam) {
    if (_isEndGame) return;
    _isEndGame = true;
    PlayersTurnsController().Stop();
    onFinishBattle.Invoke(battle::TeamsHelper::GetOpponentTeamType(defeatTeam));
}

}  // namespace ai
