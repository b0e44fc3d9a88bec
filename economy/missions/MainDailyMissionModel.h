#pragma once
// The day's main mission: completed when all five missions of the day are, its reward a number of copies
// of the day's hero card. Its progress is derived from the day's missions, never added; its taken flag and
// the card are in the saved day; its onCompleted and onChanged are never raised. One instance lives for the
// whole run (the missions service keeps it).
#include "economy/missions/AbstractDailyMissionModel.h"

namespace economy {

class MainDailyMissionModel : public AbstractDailyMissionModel {
public:
    static constexpr int TARGET = 5;

    // Nothing in the game reads the main mission's kind.
    data::Missions MissionType() const override { return data::Missions::WinBattles; }
    bool IsTakedReward() const override;
    void SetIsTakedReward(bool isTakedReward) override;
    std::string Caption() const override;
    // The number of completed missions of the day.
    float Current() const override;
    float Target() const override { return static_cast<float>(TARGET); }
    // A not-implemented error: the main mission's progress is derived.
    void Add(float value) override;
    // A hidden reward of the main reward's quantity: the panel shows the count but not the card.
    RewardVisualizeModel GetRewardVisualizeModel() const override;
    // The entry at the saved main reward index of the main reward map; an index outside the map is an
    // out-of-range error.
    BaseRewardModel GetRewardModel() const override;
};

}  // namespace economy
