/*
 * Maps a mission kind to a new handler that the caller owns. The handler comes back idle and
 * without a model: LoadDay calls Init before Run, because AddOne counts into the model that Init
 * stores.
 */
#include "economy/missions/handlers/DailyMissionHandlersFactory.h"

#include <stdexcept>
#include <string>

#include "economy/missions/handlers/KillHeroCardHandler.h"
#include "economy/missions/handlers/LaunchGameHandler.h"
#include "economy/missions/handlers/OpenChestHandler.h"
#include "economy/missions/handlers/PlayBattlesHandler.h"
#include "economy/missions/handlers/WinBattlesHandler.h"

namespace economy {

std::unique_ptr<AbstractHandler> DailyMissionHandlersFactory::Create(data::Missions mission) {
    switch (mission) {
        case data::Missions::LaunchGame:
            return std::make_unique<LaunchGameHandler>();
        case data::Missions::OpenChest:
            return std::make_unique<OpenChestHandler>();
        case data::Missions::PlayBattles:
            return std::make_unique<PlayBattlesHandler>();
        case data::Missions::WinBattles:
            return std::make_unique<WinBattlesHandler>();
        case data::Missions::KillHeroCard:
            return std::make_unique<KillHeroCardHandler>();
    }
    // Reached only by a value that matches no case, such as a number cast to the enum; throwing
    // avoids returning a null handler.
    throw std::invalid_argument("Undefined type: " + engine::Enum<data::Missions>::Name(mission));
}

}  // namespace economy
