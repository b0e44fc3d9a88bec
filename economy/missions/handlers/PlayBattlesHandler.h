#pragma once
// The listener of a PlayBattles mission: adds 1 to it at every battle's end, whatever the winner.
#include "data/economy/AbstractMissionData.h"
#include "economy/missions/handlers/AbstractHandler.h"

namespace economy {

class PlayBattlesHandler : public AbstractHandler {
public:
    // The mission's kind and count in the pool.
    using Data = data::PlayBattlesHandlerData;

    void Run() override;
};

}  // namespace economy
