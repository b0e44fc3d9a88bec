#pragma once
// The daily missions pool (asset "DataSets/DailyMissionsConfig"): the missions the day's five are drawn from,
// each with its id and reward, and the main reward's quantity per hero card. The missions' kinds and counts,
// and the getter of the day's main reward card, belong to the economy.
#include <string>
#include <vector>

#include "data/configs/AbstractConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/CardsTypes.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "framework/containers/EnumElementPair.h"
#include "framework/containers/InspectorMapMultyEnums.h"

namespace data {

class DailyMissionsConfig : public AbstractConfig<DailyMissionsConfig> {
public:
    struct MainReward {
        int quantity = 0;
        ENGINE_FIELDS(quantity)
    };

    class MissionWrapper {
    public:
        // A designer label; the game does not consult it.
        enum class Complexity { Easy = 0, Medium = 1, Hard = 2 };
        ENGINE_ENUM_IN_CLASS(Complexity, "DailyMissionsConfig.MissionWrapper.Complexity", Easy, Medium, Hard)

        struct Reward {
            int quantity = 0;
            ENGINE_FIELDS(quantity)
        };
        static framework::EnumTypes REWARD_TYPES() {
            return framework::EnumTypesOf<GameResources, CardsTypes, Chests>();
        }

        MissionWrapper() : _reward(REWARD_TYPES()) {}
        explicit MissionWrapper(int id) : _id(id), _reward(REWARD_TYPES()) {}

        int Id() const { return _id; }
        Complexity GetComplexity() const { return _complexity; }
        const framework::EnumElementPair<Reward>& RewardData() const { return _reward; }

        ENGINE_FIELDS(_id, _complexity, _reward)

    private:
        int _id = 0;
        Complexity _complexity = Complexity::Easy;
        framework::EnumElementPair<Reward> _reward;
    };

    static framework::EnumTypes MAIN_REWARD_TYPES() { return framework::EnumTypesOf<Cards>(); }

    DailyMissionsConfig() : _mainRewardMap(MAIN_REWARD_TYPES()) {}

    // The first mission of the pool with the id, or nullptr.
    const MissionWrapper* Get(int id) const {
        for (const auto& m : _missions)
            if (m.Id() == id) return &m;
        return nullptr;
    }
    const std::vector<MissionWrapper>& Missions() const { return _missions; }
    const framework::InspectorMapMultyEnums<MainReward>& MainRewardMap() const { return _mainRewardMap; }

    ENGINE_FIELDS(_mainRewardMap, _missions)

private:
    framework::InspectorMapMultyEnums<MainReward> _mainRewardMap;
    std::vector<MissionWrapper> _missions;
};

}  // namespace data
