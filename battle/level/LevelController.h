#pragma once
// The playable battle of two teams: at every turn start the buffs of every card on the battle area tick and
// every card there gains 1 mana; a team that ends its turn with no card on the area is penalised (its hand's
// hero cards lose 1 HP, its spell cards are destroyed); the battle ends exactly once, when a team has no card
// left, and the winner is announced on the static onFinishBattle.
#include "battle/level/AbstractTwoPlayersLevelController.h"
#include "battle/team/TeamsHelper.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace battle {

class LevelController : public AbstractTwoPlayersLevelController {
public:
    // The winning team, once per battle; listeners run in the order they subscribed.
    static engine::EventView<Teams> OnFinishBattle() { return engine::EventView<Teams>(onFinishBattle); }

    // Developer shortcuts: end the running battle as won or lost by Team_1.
    void Victory() { EndGameChecker_DefeatTeam(Teams::Team_2); }
    void Defeat() { EndGameChecker_DefeatTeam(Teams::Team_1); }
    bool IsEndGame() const { return _isEndGame; }

protected:
    engine::Coroutine Opening() override;
    engine::Coroutine Starting() override;
    void OnStartTurn(Teams currentTeamTurn) override;
    void OnEndTurn(Teams team) override;
    void OnAddedCardToBattleArea(AbstractCard* card) override;
    void SpellModel_onUsing(AbstractCard* card, SpellModel* spellModel) override;
    void EndGameChecker_DefeatTeam(Teams teamFail) override;

private:
    static inline engine::Event<Teams> onFinishBattle;
    bool _isEndGame = false;
};

}  // namespace battle
