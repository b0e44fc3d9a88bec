#pragma once
// The player's turn switch: the end-turn button ends the turn while it is the player's. The screen's turn
// buttons follow it: it tells them when a start or an end of its turn has been fully heard, and they show
// whose turn it is (the usable end-turn button, or the opponent's sign).
#include "battle/turns/PlayerTurnHandler.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace battle {

class PlayerTurnHandlerUI : public PlayerTurnHandler {
public:
    // Raised once the base StartTurn is over: every turn-start listener has run.
    engine::EventView<> OnStartedTurn() { return engine::EventView<>(onStartedTurn); }
    // Raised once the base EndTurn is over: every turn-end listener has run, and with them the opponent's
    // turn start.
    engine::EventView<> OnEndedTurn() { return engine::EventView<>(onEndedTurn); }

    // The base StartTurn, then onStartedTurn.
    void StartTurn() override;
    // The base EndTurn, then onEndedTurn.
    void EndTurn() override;
    // The end-turn button's click: ends the turn only while it runs.
    void OnClickEndTurn();

private:
    engine::Event<> onStartedTurn;
    engine::Event<> onEndedTurn;
};

}  // namespace battle
