/*
 * Presents the day's main mission without storing anything itself: the taken flag and reward index
 * are read from the saved day, and the progress is counted by DailyMissionsHandler at each call. A
 * new day therefore shows through the same instance.
 */
#include "economy/missions/MainDailyMissionModel.h"

#include <stdexcept>
#include <string>

#include "data/economy/DailyMissionsConfig.h"
#include "data/enums/UndefinedRewards.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "framework/localization/Localizer.h"

namespace economy {

bool MainDailyMissionModel::IsTakedReward() const {
    return DailyMissionsHandler::ProgressDailyMissions().mainMission.isTakedReward;
}

void MainDailyMissionModel::SetIsTakedReward(bool isTakedReward) {
    DailyMissionsHandler::ProgressDailyMissions().mainMission.isTakedReward = isTakedReward;
}

std::string MainDailyMissionModel::Caption() const {
    return framework::Localizer::Localize("COMPLETE_ALL_MISSIONS_TO_GET_MAIN_REWARD");
}

float MainDailyMissionModel::Current() const { return static_cast<float>(DailyMissionsHandler::CompletedCount()); }

void MainDailyMissionModel::Add(float) {
    throw std::logic_error("MainDailyMissionModel: Add is not implemented, the main mission's progress is derived");
}

// Reads the quantity through GetRewardModel, so it throws for a bad index as well.
RewardVisualizeModel MainDailyMissionModel::GetRewardVisualizeModel() const {
    return RewardVisualizeModel(framework::EnumValue::Of(data::UndefinedRewards::Undefined), GetRewardModel().quantity);
}

BaseRewardModel MainDailyMissionModel::GetRewardModel() const {
    const auto& entries = data::DailyMissionsConfig::Instance().MainRewardMap().Entries();
    const int index = DailyMissionsHandler::ProgressDailyMissions().mainMission.indexMainReward;
    // The index comes from the save and the map from the configuration, so the two can disagree.
    // With 10 entries, 0 to 9 pass, while -1 and 10 throw.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        throw std::out_of_range("MainDailyMissionModel: the main reward index " + std::to_string(index) +
                                " is outside the main reward map of " + std::to_string(entries.size()) + " entries");
    const auto& entry = entries[static_cast<std::size_t>(index)];
    return BaseRewardModel(entry.Key().GetEnum(), entry.Value().quantity);
}

}  // namespace economy
