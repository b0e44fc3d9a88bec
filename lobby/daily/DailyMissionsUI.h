#pragma once
// The daily missions sub-tab: the day's main mission and its five missions with their progress and
// rewards. A take click goes to the lobby, which takes the reward only when the mission allows it. Its
// caption sums up the day.
#include "economy/missions/AbstractDailyMissionModel.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/Panel.h"

namespace lobby {

class DailyMissionsUI : public framework::Panel {
public:
    engine::EventView<int> OnClickTakeReward() { return engine::EventView<int>(onClickTakeReward); }
    engine::EventView<economy::AbstractDailyMissionModel&> OnClickTakeReward_MainMission() {
        return engine::EventView<economy::AbstractDailyMissionModel&>(onClickTakeReward_MainMission);
    }

    // Designer wiring.
    void SetCaption(engine::Text* text) { _caption = text; }

    // Once, when the lobby is built: the rows of the day's missions.
    void Init();
    // "Daily missions: 2 of 5 completed, 1 taken; main mission 2/5", with ", main reward taken" once it is.
    void UpdateVisual();
    // A mission row's take button, by the row's index; an index with no row does nothing. The button works
    // whether or not the reward can be taken: the lobby decides.
    void ClickTakeReward(int missionIndex);
    // The main row's take button.
    void ClickTakeRewardMainMission();

private:
    engine::Event<int> onClickTakeReward;
    engine::Event<economy::AbstractDailyMissionModel&> onClickTakeReward_MainMission;

    engine::Ref<engine::Text> _caption;
    int _rowsCount = 0;
};

}  // namespace lobby
