#pragma once
// The player levels: the experience each level costs and the range of the adaptive difficulty at it.
#include <cstddef>
#include <string>
#include <vector>

#include "data/configs/AbstractConfig.h"
#include "data/configs/DataSetError.h"
#include "engine/core/NumberText.h"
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

    // After the load: every level's difficulty range must lie within 0..1 with its minimum at most its
    // maximum (the difficulty is bounded by it and would refuse such bounds in the middle of a level-up).
    void OnAfterLoad() const {
        for (std::size_t i = 0; i < data.levels.size(); ++i) {
            const auto& range = data.levels[i].complexityRange;
            if (range.min >= 0 && range.min <= range.max && range.max <= 1) continue;  // NaN fails too
            throw DataSetError(AssetPath(), "data.levels[" + std::to_string(i) + "].complexityRange = " +
                                                engine::NumberText(range.min) + ".." +
                                                engine::NumberText(range.max) +
                                                ": must be a range within 0..1");
        }
    }
};

}  // namespace data
