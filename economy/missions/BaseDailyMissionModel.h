#pragma once
// One of the day's missions, made from its id: its kind, count and reward come from the pool entry with that
// id, its progress and taken flag from the saved record with that id. Both are looked up at every use, so a
// model outlives a load or a reset of the progress (a reset leaves no record: the model then reads as a
// fresh mission and counts nothing until the next day is drawn).
#include "data/economy/DailyMissionsConfig.h"
#include "economy/missions/AbstractDailyMissionModel.h"
#include "progress/sections/DailyMissions.h"

namespace economy {

class BaseDailyMissionModel : public AbstractDailyMissionModel {
public:
    // Fails when the pool has no entry of that id, or the entry no mission kind.
    explicit BaseDailyMissionModel(int id);

    int Id() const { return _id; }

    data::Missions MissionType() const override;
    bool IsTakedReward() const override;
    void SetIsTakedReward(bool isTakedReward) override;
    std::string Caption() const override;
    float Current() const override;
    float Target() const override;
    // Adds to the progress, held within 0..Target; raises onChanged with the new progress every time, and
    // onCompleted the first time it reaches the target. A Target below 0 is an argument error.
    void Add(float value) override;
    RewardVisualizeModel GetRewardVisualizeModel() const override;
    BaseRewardModel GetRewardModel() const override;

private:
    // The saved record of the id, or nullptr when the saved day holds none.
    progress::DailyMissions::Mission* ProgressData() const;
    const data::DailyMissionsConfig::MissionWrapper& ConfigData() const;

    int _id;
};

}  // namespace economy
