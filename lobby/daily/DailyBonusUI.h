#pragma once
// The daily bonus sub-tab: the days of the daily bonus cycle, the one offered now and whether its reward
// was taken. Only the offered day's take button works, and only until its reward is taken; the lobby grants
// the reward and records the take. Its caption sums up the cycle.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/Panel.h"

namespace lobby {

class DailyBonusUI : public framework::Panel {
public:
    engine::EventView<int> OnClickTakeReward() { return engine::EventView<int>(onClickTakeReward); }

    // Designer wiring.
    void SetCaption(engine::Text* text) { _caption = text; }

    // Once, when the lobby is built: one day per day of the cycle.
    void Init();
    // "Daily bonus: day 3 of 7", with ", taken" once the offered day's reward was taken.
    void UpdateVisual();
    // A day's take button: raises onClickTakeReward with the day's index when it is the offered day and its
    // reward was not taken yet; any other click does nothing.
    void ClickTakeReward(int dayIndex);

private:
    engine::Event<int> onClickTakeReward;

    engine::Ref<engine::Text> _caption;
    int _daysCount = 0;
};

}  // namespace lobby
