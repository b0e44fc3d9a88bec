/*
 * Feeds battle ends to AddOne only when Team_1, counted as the player's side, has won.
 */
#include "economy/missions/handlers/WinBattlesHandler.h"

#include "battle/level/LevelController.h"

namespace economy {

void WinBattlesHandler::Run() {
    _subscription = battle::LevelController::OnFinishBattle().Subscribe([this](data::Teams winner) {
        if (winner == data::Teams::Team_1) AddOne();
    });
}

}  // namespace economy
