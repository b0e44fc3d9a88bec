#pragma once
// The listener of a OpenChest mission: adds 1 to it at every chest opened, whatever its kind.
#include "data/economy/AbstractMissionData.h"
#include "economy/missions/handlers/AbstractHandler.h"

namespace economy {

class OpenChestHandler : public AbstractHandler {
public:
    // The mission's kind and count in the pool.
    using Data = data::OpenChestHandlerData;

    void Run() override;
};

}  // namespace economy
