#pragma once
// The daily bonus service: one day of the designer's cycle is offered at a time; once its reward is taken,
// the next day is offered 24 hours later by the server clock, and after the last day the cycle starts again
// at its first. It only records takes and moves the offered day; the lobby grants the rewards.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "framework/services/BackgroundLoop.h"

namespace economy {

class DailyBonusHandler {
public:
    static constexpr int DELAY_MILLISECONDS = 100;

    DailyBonusHandler() = delete;

    static bool IsRunning() { return Loop().IsRunning(); }
    // Starts the loop; its first pass runs before Run returns. Throws "DailyBonusHandler IsRunning == true"
    // when it runs already, and while no server clock is installed. A pass that finds the next day more than
    // a day ahead of now (the take was recorded under a clock that ran ahead, or the clock went back) brings
    // it back to a day from now.
    static void Run();
    // Ends the loop at once, its pending wait included.
    static void Stop() { Loop().Stop(); }

    // The index into the cycle of the day offered now (the saved one).
    static int ActiveDayIndex();
    static void ActiveDayIndex(int index);

    // Records the take of the offered day: the next day comes 24 hours from now. Granting the reward is the
    // caller's job, done before. A day already taken is not taken again: the call changes nothing and logs.
    static void OnGetRewardFromCurrentDay();

    // Raised with the new day's index when the next day is offered.
    static engine::EventView<int> OnActiveNextDayReward() {
        return engine::EventView<int>(onActiveNextDayReward);
    }
    // Raised with the day's index once its take is recorded.
    static engine::EventView<int> OnGetRewardFromtDay() {
        return engine::EventView<int>(onGetRewardFromtDay);
    }

private:
    static framework::BackgroundLoop& Loop();
    static void Pass();
    // A saved day past the cycle (the cycle was made shorter) would leave no day to take: day 0 is offered.
    static void BringActiveDayIntoCycle();
    static void ActiveNextDayReward();

    static inline engine::Event<int> onActiveNextDayReward;
    static inline engine::Event<int> onGetRewardFromtDay;
};

}  // namespace economy
