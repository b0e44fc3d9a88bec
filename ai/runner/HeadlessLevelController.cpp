/*
 * Applies the battle's turn rules as turns start and end and, at the first defeat reported,
 * records the winner with its living cards and stops the turns.
 */
#include "ai/runner/HeadlessLevelController.h"

#include "battle/level/BattleTurnRules.h"
#include "battle/team/TeamsHelper.h"

namespace ai {

void HeadlessLevelController::OnStartTurn(data::Teams) { battle::BattleTurnRules::StartTurn(BattleCardsManager()); }

void HeadlessLevelController::OnEndTurn(data::Teams team) {
    battle::BattleTurnRules::EndTurn(BattleCardsManager(), GetLevelTeamData(team));
}

void HeadlessLevelController::EndGameChecker_DefeatTeam(data::Teams teamFail) {
    // The first defeat decides: a later one must not overwrite the winner or add to its card
    // count.
    if (_isEndGame) return;
    _isEndGame = true;
    _winner = battle::TeamsHelper::GetOpponentTeamType(teamFail);
    for (const battle::AbstractCard* card : GetCardsFactory().GeneratedCards())
        if (card->CurrentTeam() == _winner && card->Status() == battle::CardAliveStates::Alive) ++_winnerCardsAtDecision;
    PlayersTurnsController().Stop();
}

}  // namespace ai
