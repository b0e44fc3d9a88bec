#pragma once
// The level of the computer-against-computer balance scene: two computer teams on the rules of every battle
// (buffs tick and cards gain mana at each turn start; a team ending its turn with no card on the area is
// penalised), and a minimal end: the turns stop and the winner is announced on this level's own static
// onFinishBattle. No result panel, no reward, and nothing of the player's (difficulty, rating, statistics)
// listens, since those listen to the playable battle's event only.
#include "battle/level/AbstractTwoPlayersLevelController.h"
#include "data/enums/Teams.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/ui/Canvas.h"

namespace ai {

class TwoAILevelController : public battle::AbstractTwoPlayersLevelController {
public:
    TwoAILevelController() { SetNeedShowStarting(true); }

    // The winning team, once per battle.
    static engine::EventView<data::Teams> OnFinishBattle() { return engine::EventView<data::Teams>(onFinishBattle); }

    engine::Canvas* Canvas() const override { return _canvas.TryGet(); }
    bool IsEndGame() const { return _isEndGame; }

    // Designer wiring.
    void SetCanvas(engine::Canvas* canvas) { _canvas = canvas; }

protected:
    void OnStartTurn(data::Teams team) override;
    void OnEndTurn(data::Teams team) override;
    void EndGameChecker_DefeatTeam(data::Teams defeatTeam) override;

private:
    static inline engine::Event<data::Teams> onFinishBattle;
    engine::Ref<engine::Canvas> _canvas;
    bool _isEndGame = false;
};

}  // namespace ai
