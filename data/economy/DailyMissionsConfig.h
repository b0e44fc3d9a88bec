#pragma once
// The daily missions pool (asset "DataSets/DailyMissionsConfig"): the missions the day's five are drawn from,
// each with its id, what it counts and its reward, the main reward's quantity per hero card, and the getter
// that names the hero card of the day's main reward.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/configs/AbstractConfig.h"
#include "data/economy/AbstractMissionData.h"
#include "data/economy/MissionDataJson.h"
#include "data/enums/Cards.h"
#include "data/enums/CardsTypes.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "framework/containers/EnumElementPair.h"
#include "framework/containers/EnumsGetterJson.h"
#include "framework/containers/EnumsGetterSerialize.h"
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
        MissionWrapper(const MissionWrapper& o)
            : _id(o._id),
              _complexity(o._complexity),
              _missionData(o._missionData ? o._missionData->Clone() : nullptr),
              _reward(o._reward) {}
        MissionWrapper& operator=(const MissionWrapper& o) {
            if (this != &o) *this = MissionWrapper(o);
            return *this;
        }
        MissionWrapper(MissionWrapper&&) noexcept = default;
        MissionWrapper& operator=(MissionWrapper&&) noexcept = default;

        int Id() const { return _id; }
        Complexity GetComplexity() const { return _complexity; }
        // What the mission counts and how many; nullptr when the designer chose no kind.
        const AbstractMissionData* Data() const { return _missionData.get(); }
        void SetData(std::unique_ptr<AbstractMissionData> missionData) { _missionData = std::move(missionData); }
        const framework::EnumElementPair<Reward>& RewardData() const { return _reward; }

        void OnBeforeSerialize() {}
        void OnAfterDeserialize() {}

        ENGINE_FIELDS(_id, _complexity, _missionData, _reward)

    private:
        int _id = 0;
        Complexity _complexity = Complexity::Easy;
        std::unique_ptr<AbstractMissionData> _missionData;
        framework::EnumElementPair<Reward> _reward;
    };

    static framework::EnumTypes MAIN_REWARD_TYPES() { return framework::EnumTypesOf<Cards>(); }

    DailyMissionsConfig() : _enumsGetterSerialize(MAIN_REWARD_TYPES()), _mainRewardMap(MAIN_REWARD_TYPES()) {}

    // The first mission of the pool with the id, or nullptr.
    const MissionWrapper* Get(int id) const {
        for (const auto& m : _missions)
            if (m.Id() == id) return &m;
        return nullptr;
    }
    const std::vector<MissionWrapper>& Missions() const { return _missions; }
    const framework::InspectorMapMultyEnums<MainReward>& MainRewardMap() const { return _mainRewardMap; }
    // The main reward map's entries (hero card, reward), in stored order.
    framework::Sequence<std::pair<framework::EnumValue, MainReward>> MainRewards() const {
        return _mainRewardMap.Pairs();
    }
    const framework::EnumsGetterSerialize& MainRewardGetter() const { return _enumsGetterSerialize; }

    // The hero card of a new day's main reward (the first value the getter yields) and its map entry.
    // Fails when no getter is chosen, when the getter yields nothing, and when the map has no entry for the
    // card.
    std::pair<framework::EnumValue, MainReward> DropMainReward() const {
        const auto* getter = _enumsGetterSerialize.Getter();
        if (!getter) throw std::logic_error("DailyMissionsConfig: no main reward getter is chosen");
        const auto drawn = getter->Get();
        const auto first = drawn.begin();
        if (first == drawn.end()) throw std::out_of_range("DailyMissionsConfig: the main reward getter yields nothing");
        const framework::EnumValue key = *first;
        return {key, _mainRewardMap.Item(key)};
    }
    // The position of the key among the main reward map's keys, -1 when absent.
    int GetIndexMainReward(const framework::EnumValue& key) const {
        const auto& entries = _mainRewardMap.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].Key().IsResolvable() && entries[i].Key().GetEnum() == key) return static_cast<int>(i);
        return -1;
    }

    // The allowed types that only code knows, handed to the getter after the document is read.
    void OnAfterLoad() {
        if (auto* getter = _enumsGetterSerialize.Getter()) getter->SetEnumTypes(MAIN_REWARD_TYPES());
    }

    ENGINE_FIELDS(_enumsGetterSerialize, _mainRewardMap, _missions)

private:
    framework::EnumsGetterSerialize _enumsGetterSerialize;
    framework::InspectorMapMultyEnums<MainReward> _mainRewardMap;
    std::vector<MissionWrapper> _missions;
};

}  // namespace data
