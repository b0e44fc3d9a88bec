#pragma once
// The daily missions of the day: the missions drawn, their progress and the day's main reward. The minimum
// reset time makes the missions service draw a new day at its next check.
#include "engine/core/Record.h"
#include "framework/utils/DateTime.h"
#include "progress/SavedList.h"

namespace progress {

class DailyMissions {
public:
    static constexpr int UNDEFINED_ID = -1;

    // Start-up reconciliation: removes the missions that are no longer configured.
    void ModifyByConfig();

    class MainMission {
    public:
        int indexMainReward = 0;
        bool isTakedReward = false;
        ENGINE_FIELDS(indexMainReward, isTakedReward)
    };

    class Mission {
    public:
        int id = UNDEFINED_ID;  // the mission's id in the daily missions data set
        bool isTakedReward = false;
        float current = 0;  // progress counted so far
        ENGINE_FIELDS(id, isTakedReward, current)
    };

    framework::DateTime dateTimeEndToReset;
    MainMission mainMission;
    SavedList<Mission> missions;

    // The first mission with that id, or none.
    Mission* Get(int id) {
        for (auto& mission : missions)
            if (mission.id == id) return &mission;
        return nullptr;
    }

    ENGINE_FIELDS(dateTimeEndToReset, mainMission, missions)
};

}  // namespace progress
