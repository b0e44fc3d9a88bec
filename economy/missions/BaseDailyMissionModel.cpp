/*
 * Joins two lookups by the same id: the pool entry for kind, target and reward, and the saved
 * record for progress and taken mark. ConfigData throws when its entry is absent, while
 * ProgressData returns null, which the readers turn into 0 or false. Add changes the progress and
 * raises the events.
 */
#include "economy/missions/BaseDailyMissionModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "framework/localization/Localizer.h"
#include "progress/Progress.h"

namespace economy {

BaseDailyMissionModel::BaseDailyMissionModel(int id) : _id(id) {
    // ConfigData itself throws for an unknown id; this check covers an entry without a kind, which
    // MissionType, Caption and Target later dereference unchecked.
    if (!ConfigData().Data())
        throw std::invalid_argument("DailyMissions: the mission " + std::to_string(id) + " of the pool has no kind");
}

data::Missions BaseDailyMissionModel::MissionType() const { return ConfigData().Data()->MissionType(); }

bool BaseDailyMissionModel::IsTakedReward() const {
    const auto* record = ProgressData();
    return record && record->isTakedReward;
}

void BaseDailyMissionModel::SetIsTakedReward(bool isTakedReward) {
    if (auto* record = ProgressData()) record->isTakedReward = isTakedReward;
}

std::string BaseDailyMissionModel::Caption() const {
    return framework::Localizer::Localize(ConfigData().Data()->Caption());
}

float BaseDailyMissionModel::Current() const {
    const auto* record = ProgressData();
    return record ? record->current : 0;
}

float BaseDailyMissionModel::Target() const { return ConfigData().Data()->Target(); }

void BaseDailyMissionModel::Add(float value) {
    auto* record = ProgressData();
    if (!record) {
        engine::Log::Error("DailyMissions: the mission " + std::to_string(_id) +
                           " has no saved record; nothing is counted");
        return;
    }
    const float target = Target();
    // std::clamp has undefined behaviour when its upper bound is below its lower one, so this
    // check must come before it.
    if (target < 0)
        throw std::invalid_argument("DailyMissions: the mission " + std::to_string(_id) +
                                    " has a target below 0, so its progress has no range");
    // Read before the change, so that only a step up to the target raises onCompleted: with target
    // 10, adding 5 to 8 stores 10 and raises both events, and a further 5 raises onChanged(10)
    // alone.
    const bool wasCompleted = IsCompleted();
    record->current = std::clamp(record->current + value, 0.0f, target);
    // Copied so that the check after onChanged does not read the record, which a listener may have
    // changed.
    const float current = record->current;
    onChanged.Invoke(current);
    if (!wasCompleted && current >= target) onCompleted.Invoke(*this);
}

RewardVisualizeModel BaseDailyMissionModel::GetRewardVisualizeModel() const {
    const auto& reward = ConfigData().RewardData();
    return RewardVisualizeModel(reward.Current(), reward.value.quantity);
}

BaseRewardModel BaseDailyMissionModel::GetRewardModel() const {
    const auto& reward = ConfigData().RewardData();
    return BaseRewardModel(reward.Current(), reward.value.quantity);
}

progress::DailyMissions::Mission* BaseDailyMissionModel::ProgressData() const {
    auto* progress = progress::Progress::Instance();
    return progress ? progress->dailyMissions.Get(_id) : nullptr;
}

const data::DailyMissionsConfig::MissionWrapper& BaseDailyMissionModel::ConfigData() const {
    const auto* entry = data::DailyMissionsConfig::Instance().Get(_id);
    if (!entry) throw std::invalid_argument("DailyMissions: the pool has no mission " + std::to_string(_id));
    return *entry;
}

}  // namespace economy
