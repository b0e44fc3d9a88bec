/*
 * Feeds battle ends to AddOne, dropping the winning team that the event passes.
 */
#include "economy/missions/handlers/PlayBattlesHandler.h"

#include "battle/level/LevelController.h"

namespace economy {

void PlayBattlesHandler::Run() {
    _subscription = battle::LevelController::OnFinishBattle().Subscribe([this](data::Teams) { AddOne(); });
}

}  // namespace economy
