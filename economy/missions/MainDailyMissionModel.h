#pragma once
// The day's main mission: completed when all five missions of the day are, its reward a number of copies
// of the day's hero card. Its progress is derived from the day's missions, never added; its taken flag and
// the card are in the saved day. One instance lives for the whole run (the missions service keeps it).
#include "economy/missions/AbstractDailyMissionModel.h"

namespace economy {

class MainDailyMissionModel : public AbstractDailyMissionModel {
public:
    static constexpr int TARGET = 5;

    // Nothing in the game reads the main mission's kind.
    data::Missions MissionType() const override { return data::Missions::WinBattles; }
    // Never raised.
    engine::EventView<AbstractDailyMissionModel&> OnCompleted() override {
        return engine::EventView<AbstractDailyMissionModel&>(onCompleted);
    }
    // Never raised.
    engine::EventView<float> OnChanged() override { return engine::EventView<float>(onChanged); }
    engine::EventView<AbstractDailyMissionModel&> OnTakedReward() override {
        return engine::EventView<AbstractDailyMissionModel&>(onTakedReward);
    }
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
    void TakeReward() override { TakeRewardRaising(onTakedReward); }

private:
    engine::Event<AbstractDailyMissionModel&> onCompleted;
    engine::Event<float> onChanged;
    engine::Event<AbstractDailyMissionModel&> onTakedReward;
};

}  // namespace economy
