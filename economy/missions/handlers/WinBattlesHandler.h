#pragma once
// The listener of a WinBattles mission: adds 1 to it at every battle the player wins.
#include "data/economy/AbstractMissionData.h"
#include "economy/missions/handlers/AbstractHandler.h"

namespace economy {

class WinBattlesHandler : public AbstractHandler {
public:
    // The mission's kind and count in the pool.
    using Data = data::WinBattlesHandlerData;

    void Run() override;
};

}  // namespace economy
