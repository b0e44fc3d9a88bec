#pragma once
// The level of a battle played by two computer teams without a scene around it: the two-team opening
// without its presentation, the battle's own turn rules, and at the end only the winner noted and the turns
// stopped (no result panel, no reward, no rating, no sound).
#include "battle/level/AbstractTwoPlayersLevelController.h"
#include "data/enums/Teams.h"

namespace ai {

class HeadlessLevelController : public battle::AbstractTwoPlayersLevelController {
public:
    HeadlessLevelController() { SetNeedShowStarting(false); }

    bool IsEndGame() const { return _isEndGame; }
    // The team that still holds cards; Undefined until the battle is decided.
    data::Teams Winner() const { return _winner; }
    // The winner's living cards at the moment the battle was decided. The blow that took the loser's last
    // card may take the winner's last one as well (a damage returned, say): the team that fell first lost.
    int WinnerCardsAtDecision() const { return _winnerCardsAtDecision; }

protected:
    void OnStartTurn(data::Teams team) override;
    void OnEndTurn(data::Teams team) override;
    void EndGameChecker_DefeatTeam(data::Teams teamFail) override;

private:
    bool _isEndGame = false;
    data::Teams _winner = data::Teams::Undefined;
    int _winnerCardsAtDecision = 0;
};

}  // namespace ai
