#pragma once
// The listener of a LaunchGame mission: adds 1 to it at the game's launch (once per start-up).
#include "data/economy/AbstractMissionData.h"
#include "economy/missions/handlers/AbstractHandler.h"

namespace economy {

class LaunchGameHandler : public AbstractHandler {
public:
    // The mission's kind and count in the pool.
    using Data = data::LaunchGameHandlerData;

    void Run() override;
};

}  // namespace economy
