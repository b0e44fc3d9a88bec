#pragma once
// The player's turn switch: the end-turn button ends the turn while it is the player's, and the button views
// show whose turn it is (the usable end-turn button, or the opponent's sign).
#include "battle/turns/PlayerTurnHandler.h"
#include "battle/ui/TurnsUI.h"
#include "engine/core/Ref.h"

namespace battle {

class PlayerTurnHandlerUI : public PlayerTurnHandler {
public:
    // The base Init, then the end-turn view's click ends the turn while it is active.
    void Init(data::Teams team, FuncGetAllCardsAtBattle funcGetAllCardsAtBattle) override;
    // The base StartTurn (every turn-start listener runs), then the end-turn view is shown.
    void StartTurn() override;
    // The base EndTurn (with it the opponent's turn start), then the opponent's view is shown.
    void EndTurn() override;

    // Designer wiring.
    void SetTurnsUI(TurnsUI* turnsUI) { _turnsUI = turnsUI; }

private:
    void OnClickEndTurn();

    engine::Ref<TurnsUI> _turnsUI;
    engine::ScopedSubscription _onClick;
};

}  // namespace battle
