/*
 * Feeds chest openings to AddOne through a subscription that dies with the handler.
 */
#include "economy/missions/handlers/OpenChestHandler.h"

#include "economy/chests/ChestsSystem.h"

namespace economy {

void OpenChestHandler::Run() {
    _subscription = ChestsSystem::OnOpened().Subscribe([this](data::Chests) { AddOne(); });
}

}  // namespace economy
