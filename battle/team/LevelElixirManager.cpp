/*
 * Ties elixir growth to the turn switch: each onStartTurn adds 1 while this manager lives.
 */
#include "battle/team/LevelElixirManager.h"

#include "battle/turns/PlayerTurnHandler.h"

namespace battle {

LevelElixirManager::LevelElixirManager(PlayerTurnHandler& playerTurnHandler)
    : _onStartTurn(playerTurnHandler.OnStartTurn().Subscribe([this] { _elixir.Increase(1); })) {}

}  // namespace battle
