/*
 * Takes a mission's reward in two separately guarded steps, the grant and then the news of it, so
 * that only a failed grant undoes the taken mark.
 */
#include "economy/missions/AbstractDailyMissionModel.h"

#include <exception>
#include <string>

#include "economy/missions/DailyMissionsHandler.h"
#include "engine/core/Log.h"

namespace economy {

void AbstractDailyMissionModel::TakeReward() {
    if (!IsCanTakeReward()) return;
    // Marked first, so that a take from inside the grant finds the reward taken.
    SetIsTakedReward(true);
    try {
        DailyMissionsHandler::GrantReward(*this);
    } catch (const std::exception& e) {
        // Puts back the mark set before the grant, without which IsCanTakeReward would refuse the
        // next try.
        SetIsTakedReward(false);
        engine::Log::Error(std::string("DailyMissions: the reward was not granted and can be taken again: ") + e.what());
        return;
    }
    try {
        onTakedReward.Invoke(*this);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DailyMissions: the reward was granted and stays taken; a listener of its take failed: ") +
                           e.what());
    }
}

}  // namespace economy
