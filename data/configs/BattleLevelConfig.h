#pragma once
// What a battle brings (asset "DataSets/BattleLevelConfig"): for a victory and for a defeat, the rewards
// (each a resource, card, chest or season points value with a quantity range, both ends reachable) and the
// experience. The result enters every reward with a quantity drawn from its range, so every range must start
// at 1 or more: the content check refuses a range that does not.
#include "data/configs/AbstractConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/LevelEnds.h"
#include "data/enums/SeasonPoints.h"
#include "framework/containers/InspectorMap.h"
#include "framework/containers/ListMultyEnums.h"
#include "framework/utils/NumberRange.h"

namespace data {

class BattleLevelConfig : public AbstractConfig<BattleLevelConfig> {
public:
    // The reward kinds a battle may bring.
    static framework::EnumTypes REWARD_TYPES() {
        return framework::EnumTypesOf<GameResources, Cards, Chests, SeasonPoints>();
    }

    struct RewardData {
        framework::NumberRange<int> rangeValue;  // the quantity is drawn from min to max, both included
        ENGINE_FIELDS(rangeValue)
    };

    struct LevelEndData {
        LevelEndData() : rewards(REWARD_TYPES()) {}

        framework::ListMultyEnums<RewardData> rewards;
        int experience = 10;
        ENGINE_FIELDS(rewards, experience)
    };

    framework::InspectorMap<LevelEnds, LevelEndData> levelEndsDatas;

    ENGINE_FIELDS(levelEndsDatas)
};

}  // namespace data
