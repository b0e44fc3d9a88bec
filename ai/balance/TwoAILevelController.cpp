/*
 * Applies the shared turn rules to two computer teams and announces the winner when a team is
 * defeated.
 */
#include "ai/balance/TwoAILevelController.h"

#include "battle/level/BattleTurnRules.h"
#include "battle/team/TeamsHelper.h"

namespace ai {

void TwoAILevelController::OnStartTurn(data::Teams) { battle::BattleTurnRules::StartTurn(BattleCardsManager()); }

void TwoAILevelController::OnEndTurn(data::Teams team) {
    battle::BattleTurnRules::EndTurn(BattleCardsManager(), GetLevelTeamData(team));
}

void TwoAILevelController::EndGameChecker_DefeatTeam(data::Teams defeatTeam) {
    // Only the first defeat decides: a second one reported later, even from inside the
    // announcement, changes nothing.
    if (_isEndGame) return;
    _isEndGame = true;
    PlayersTurnsController().Stop();
    onFinishBattle.Invoke(battle::TeamsHelper::GetOpponentTeamType(defeatTeam));
}

}  // namespace ai
