#include "economy/missions/AbstractDailyMissionModel.h"

#include <exception>

#include "engine/core/Log.h"

namespace economy {

void AbstractDailyMissionModel::TakeReward() {
    if (!IsCanTakeReward()) return;
    SetIsTakedReward(true);
    try {
        onTakedReward.Invoke(*this);
    } catch (const std::exception& e) {
        SetIsTakedReward(false);
        engine::Log::Error(std::string("DailyMissions: the reward was not granted and can be taken again: ") + e.what());
    }
}

}  // namespace economy
