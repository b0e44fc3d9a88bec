#pragma once
// One season's saved state: the season points gathered and, per stage, whether its ordinary and VIP rewards
// were taken.
#include "engine/core/Record.h"
#include "progress/SavedList.h"

namespace progress {

class Season {
public:
    class Place {
    public:
        bool isTakedReward = false;
        ENGINE_FIELDS(isTakedReward)
    };

    class Stage {
    public:
        Place basePlace;
        Place vipPlace;
        ENGINE_FIELDS(basePlace, vipPlace)
    };

    int id = 0;  // the season's id in the seasons data set
    int points = 0;
    SavedList<Stage> stages;

    ENGINE_FIELDS(id, points, stages)
};

}  // namespace progress
