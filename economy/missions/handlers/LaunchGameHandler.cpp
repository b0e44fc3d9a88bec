/*
 * Feeds the launch event to AddOne through a subscription the handler itself owns.
 */
#include "economy/missions/handlers/LaunchGameHandler.h"

#include "framework/services/GameLaunch.h"

namespace economy {

void LaunchGameHandler::Run() {
    _subscription = framework::GameLaunch::OnLaunchGame().Subscribe([this] { AddOne(); });
}

}  // namespace economy
