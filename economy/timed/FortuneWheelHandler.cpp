#include "economy/timed/FortuneWheelHandler.h"

#include "economy/timed/ClockJump.h"
#include "framework/services/ServerClock.h"
#include "framework/utils/GameFuncs.h"
#include "progress/Progress.h"

namespace economy {

framework::BackgroundLoop& FortuneWheelHandler::Loop() {
    static framework::BackgroundLoop loop("FortuneWheelHandler", DELAY_MILLISECONDS);
    return loop;
}

void FortuneWheelHandler::Run() { Loop().Run(&Check); }

void FortuneWheelHandler::Reset() {
    Stop();
    s_isExistFreeSpin = false;
    s_freeSpinFoundFor = framework::DateTime();
    s_timeLeftToNextFreeSpin = framework::TimeSpan::Zero();
}

framework::DateTime FortuneWheelHandler::DateTimeToNextFreeSpin() {
    return progress::Progress::Instance()->premiumShop.dateTimeEndToNextFreeSpin;
}

void FortuneWheelHandler::DateTimeToNextFreeSpin(framework::DateTime value) {
    progress::Progress::Instance()->premiumShop.dateTimeEndToNextFreeSpin = value;
}

void FortuneWheelHandler::Check() {
    if (!progress::Progress::Instance()) return;  // the application is quitting
    // A waiting free spin belongs to the saved time it was found for; another one (a profile switch) is
    // worked out anew.
    if (s_isExistFreeSpin && DateTimeToNextFreeSpin() != s_freeSpinFoundFor) s_isExistFreeSpin = false;
    const auto now = framework::ServerClock::Now();
    if (!s_isExistFreeSpin) {
        // A spin used under a clock that ran ahead (or a clock gone back since) waits one day from now at
        // most.
        auto next = DateTimeToNextFreeSpin();
        if (ClockJump::BringBackWithinPeriod(next, now, framework::TimeSpan::FromDays(1),
                                             "FortuneWheelHandler: the next free spin"))
            DateTimeToNextFreeSpin(next);
    }
    s_timeLeftToNextFreeSpin = framework::GameFuncs::GetDeltaTime(now, DateTimeToNextFreeSpin());
    if (!s_isExistFreeSpin && framework::GameFuncs::IsTimeUp(s_timeLeftToNextFreeSpin)) {
        s_isExistFreeSpin = true;
        s_freeSpinFoundFor = DateTimeToNextFreeSpin();
        onAvailabled.Invoke();
    }
}

bool FortuneWheelHandler::TryUseFreeSpin() {
    Check();
    if (!s_isExistFreeSpin) return false;
    s_isExistFreeSpin = false;
    DateTimeToNextFreeSpin(framework::Add(framework::ServerClock::Now(), framework::TimeSpan::FromDays(1)));
    return true;
}

}  // namespace economy
