/*
 * Keeps the daily bonus cycle in the saved progress: the index of the offered day, whether its
 * reward is taken, and the time the next day comes. The caller records a take with
 * OnGetRewardFromCurrentDay, and the looped Pass later offers the next day once the saved time is
 * up. Until that pass, the index still names the day already taken.
 */
#include "economy/timed/DailyBonusHandler.h"

#include "data/economy/DailyBonusConfig.h"
#include "economy/timed/ClockJump.h"
#include "framework/services/ServerClock.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/GameFuncs.h"
#include "progress/Progress.h"

namespace economy {

framework::BackgroundLoop& DailyBonusHandler::Loop() {
    static framework::BackgroundLoop loop("DailyBonusHandler", DELAY_MILLISECONDS);
    return loop;
}

void DailyBonusHandler::Run() { Loop().Run(&Pass); }

int DailyBonusHandler::ActiveDayIndex() { return progress::Progress::Instance()->dailyBonus.activeDayIndex; }

void DailyBonusHandler::ActiveDayIndex(int index) {
    progress::Progress::Instance()->dailyBonus.activeDayIndex = index;
}

void DailyBonusHandler::OnGetRewardFromCurrentDay() {
    auto& bonus = progress::Progress::Instance()->dailyBonus;
    if (bonus.isTakedReward) {
        // A second take of the same day would let the caller grant its reward twice.
        framework::CustomDebug::LogError(
            "DailyBonusHandler: the reward of day " + std::to_string(bonus.activeDayIndex) +
            " is already taken; the next day comes at " + bonus.dateTimeEndToNextReward.ToXmlString());
        return;
    }
    // The take and its end time are stored before the event, so a listener already sees the day as
    // taken.
    bonus.isTakedReward = true;
    bonus.dateTimeEndToNextReward =
        framework::Add(framework::ServerClock::Now(), framework::TimeSpan::FromDays(1));
    onGetRewardFromtDay.Invoke(bonus.activeDayIndex);
}

void DailyBonusHandler::Pass() {
    auto* progress = progress::Progress::Instance();
    if (!progress) return;  // the application is quitting
    // Runs before the check for a take, so a bad index is mended also while the offered day still
    // waits to be taken.
    BringActiveDayIntoCycle();
    auto& bonus = progress->dailyBonus;
    if (!bonus.isTakedReward) return;
    const auto now = framework::ServerClock::Now();
    // A take recorded under a clock that ran ahead (or a clock gone back since) waits one day from now at
    // most.
    ClockJump::BringBackWithinPeriod(bonus.dateTimeEndToNextReward, now, framework::TimeSpan::FromDays(1),
                                     "DailyBonusHandler: the next day");
    if (framework::GameFuncs::IsTimeUp(
            framework::GameFuncs::GetDeltaTime(now, bonus.dateTimeEndToNextReward)))
        ActiveNextDayReward();
}

void DailyBonusHandler::BringActiveDayIntoCycle() {
    const int count = static_cast<int>(data::DailyBonusConfig::Instance().Days().size());
    const int index = ActiveDayIndex();
    // Day 0 passes even with an empty cycle, which would otherwise log an error on every pass.
    if (index == 0 || (index > 0 && index < count)) return;
    framework::CustomDebug::LogError("DailyBonusHandler: the saved day " + std::to_string(index) +
                                     " is outside the cycle of " + std::to_string(count) +
                                     " days; day 0 is offered");
    ActiveDayIndex(0);
}

void DailyBonusHandler::ActiveNextDayReward() {
    const int count = static_cast<int>(data::DailyBonusConfig::Instance().Days().size());
    int next = ActiveDayIndex() + 1;
    // With seven days, index 6 goes to 7 and so wraps to 0.
    if (next >= count) next = 0;
    ActiveDayIndex(next);
    // While the flag is down Pass returns early, so the day moves on once per take.
    progress::Progress::Instance()->dailyBonus.isTakedReward = false;
    onActiveNextDayReward.Invoke(next);
}

}  // namespace economy
