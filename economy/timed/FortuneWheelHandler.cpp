#include "economy/timed/FortuneWheelHandler.h"

#include "framework/services/ServerClock.h"
#include "framework/utils/GameFuncs.h"
#include "progress/Progress.h"

namespace economy {

framework::BackgroundLoop& FortuneWheelHandler::Loop() {
    static framework::BackgroundLoop loop("FortuneWheelHandler", DELAY_MILLISECONDS);
    return loop;
}

void FortuneWheelHandler::Run() {
    if (!IsRunning()) s_isExistFreeSpin = false;
    Loop().Run(&Check);
}

framework::DateTime FortuneWheelHandler::DateTimeToNextFreeSpin() {
    return progress::Progress::Instance()->premiumShop.dateTimeEndToNextFreeSpin;
}

void FortuneWheelHandler::DateTimeToNextFreeSpin(framework::DateTime value) {
    progress::Progress::Instance()->premiumShop.dateTimeEndToNextFreeSpin = value;
}

void FortuneWheelHandler::Check() {
    if (!progress::Progress::Instance()) return;  // the application is quitting
    s_timeLeftToNextFreeSpin =
        framework::GameFuncs::GetDeltaTime(framework::ServerClock::Now(), DateTimeToNextFreeSpin());
    if (!s_isExistFreeSpin && framework::GameFuncs::IsTimeUp(s_timeLeftToNextFreeSpin)) {
        s_isExistFreeSpin = true;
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
