#pragma once
// The player levels: the experience each level costs and the range of the adaptive difficulty at it.
#include <vector>

#include "data/configs/AbstractConfig.h"
#include "framework/utils/NumberRange.h"

namespace data {

class PlayerConfig : public AbstractConfig<PlayerConfig> {
public:
    struct Data {
        struct Level {
            int needExperience = 0;  // what leads from the level below to this one
            framework::NumberRange<float> complexityRange;
            ENGINE_FIELDS(needExperience, complexityRange)
        };

        // The record of a level from 1; a level outside 1..GetMaxLevel() is an out-of-range error.
        const Level& GetLevelData(int level) const { return levels.at(static_cast<std::size_t>(level - 1)); }
        int GetMaxLevel() const { return static_cast<int>(levels.size()); }

        std::vector<Level> levels;  // level 1 first
        ENGINE_FIELDS(levels)
    };

    Data data;
    ENGINE_FIELDS(data)
};

}  // namespace data
