#pragma once
// The fortune wheel service: one free spin a day, available again 24 hours (server clock) after the last
// free spin was used. It makes the free spin available, consumes it and announces each spin; paying for
// other spins, the draw and the grant are the wheel screen's.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "framework/services/BackgroundLoop.h"
#include "framework/utils/DateTime.h"
#include "framework/utils/TimeSpan.h"

namespace economy {

class FortuneWheelHandler {
public:
    static constexpr int DELAY_MILLISECONDS = 100;

    FortuneWheelHandler() = delete;

    static bool IsRunning() { return Loop().IsRunning(); }
    // Starts the loop; its first pass runs before Run returns. Throws "FortuneWheelHandler IsRunning == true"
    // when it runs already, and while no server clock is installed. A free spin found waiting before a Stop
    // still waits, announced once; only when the saved time changed meanwhile (another profile was loaded)
    // is it worked out anew. A check with no free spin waiting brings a saved time more than a day ahead of
    // now (set under a clock that ran ahead, or the clock went back) back to a day from now.
    static void Run();
    // Ends the loop at once, its pending wait included.
    static void Stop() { Loop().Stop(); }
    // Stops the service and forgets the waiting free spin: the state of a fresh run of the game (tests).
    static void Reset();

    // A free spin is waiting (known in memory only; the saved time decides it when the game starts).
    static bool IsExistFreeSpin() { return s_isExistFreeSpin; }
    // The saved next-free-spin time minus now, as of the last check.
    static framework::TimeSpan TimeLeftToNextFreeSpin() { return s_timeLeftToNextFreeSpin; }
    // The saved time of the next free spin.
    static framework::DateTime DateTimeToNextFreeSpin();
    static void DateTimeToNextFreeSpin(framework::DateTime value);

    // Checks, then uses the waiting free spin: true when there was one (the next comes in 24 hours).
    static bool TryUseFreeSpin();
    // Announces that a spin starts.
    static void OnRunWheel() { onRunWheel.Invoke(); }

    // Raised when a free spin becomes available.
    static engine::EventView<> OnAvailabled() { return engine::EventView<>(onAvailabled); }
    // Raised when a spin starts.
    static engine::EventView<> OnRunWheelEvent() { return engine::EventView<>(onRunWheel); }

private:
    static framework::BackgroundLoop& Loop();
    static void Check();

    static inline bool s_isExistFreeSpin = false;
    static inline framework::DateTime s_freeSpinFoundFor;  // the saved time the waiting free spin came from
    static inline framework::TimeSpan s_timeLeftToNextFreeSpin;
    static inline engine::Event<> onAvailabled;
    static inline engine::Event<> onRunWheel;
};

}  // namespace economy
