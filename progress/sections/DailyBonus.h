#pragma once
// The daily bonus state, kept by the daily bonus service.
#include "engine/core/Record.h"
#include "framework/utils/DateTime.h"

namespace progress {

class DailyBonus {
public:
    int activeDayIndex = 0;
    bool isTakedReward = false;
    framework::DateTime dateTimeEndToNextReward;  // server time; the minimum until set

    ENGINE_FIELDS(activeDayIndex, isTakedReward, dateTimeEndToNextReward)
};

}  // namespace progress
