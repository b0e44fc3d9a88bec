#pragma once
// Makes the listener of a mission kind.
#include <memory>

#include "data/enums/Missions.h"
#include "economy/missions/handlers/AbstractHandler.h"

namespace economy {

class DailyMissionHandlersFactory {
public:
    DailyMissionHandlersFactory() = delete;

    // A value outside Missions fails with "Undefined type: " and the value's name.
    static std::unique_ptr<AbstractHandler> Create(data::Missions mission);
};

}  // namespace economy
