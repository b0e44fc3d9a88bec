#pragma once
// One daily mission as the missions service, the lobby and the missions panel see it: its progress, its
// completion and the taking of its reward. A model grants nothing: the service relays a taken reward and
// the lobby grants it. A mission goes: in progress -> completed (onCompleted once) -> reward taken.
#include <string>

#include "data/enums/Missions.h"
#include "economy/missions/BaseRewardModel.h"
#include "economy/rewards/RewardVisualizeModel.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace economy {

class AbstractDailyMissionModel {
public:
    virtual ~AbstractDailyMissionModel() = default;

    virtual data::Missions MissionType() const = 0;
    // Raised once, with the model, when the mission is completed.
    engine::EventView<AbstractDailyMissionModel&> OnCompleted() {
        return engine::EventView<AbstractDailyMissionModel&>(onCompleted);
    }
    // Raised with the new progress at every Add.
    engine::EventView<float> OnChanged() { return engine::EventView<float>(onChanged); }
    // Raised with the model after its reward was taken and granted (the lobby shows it from there).
    engine::EventView<AbstractDailyMissionModel&> OnTakedReward() {
        return engine::EventView<AbstractDailyMissionModel&>(onTakedReward);
    }
    virtual bool IsTakedReward() const = 0;
    virtual void SetIsTakedReward(bool isTakedReward) = 0;
    virtual bool IsCanTakeReward() const { return IsCompleted() && !IsTakedReward(); }
    virtual bool IsCompleted() const { return Current() >= Target(); }
    // The localised caption.
    virtual std::string Caption() const = 0;
    virtual float Current() const = 0;
    virtual float Target() const = 0;
    virtual void Add(float value) = 0;
    virtual RewardVisualizeModel GetRewardVisualizeModel() const = 0;
    virtual BaseRewardModel GetRewardModel() const = 0;
    // Nothing when the reward cannot be taken. Otherwise, in this order: the reward is marked taken; it is
    // granted, as a step of its own, by the missions service's reward grant (DailyMissionsHandler::
    // SetRewardGrant); then onTakedReward is raised. A grant that throws (a refused reward) leaves the
    // reward not taken, with an error line, so that it can be taken again, and raises nothing. Once the
    // grant is made the reward stays taken: a listener of onTakedReward that throws is logged.
    void TakeReward();

protected:
    engine::Event<AbstractDailyMissionModel&> onCompleted;
    engine::Event<float> onChanged;
    engine::Event<AbstractDailyMissionModel&> onTakedReward;
};

}  // namespace economy
