#pragma once
// The slot through which timers read the server clock (saved end times, chest unlocking ranges, the turn
// timer). One source for the whole run; tests install a ManualServerClock.
#include <memory>

#include "framework/services/IServerClock.h"

namespace framework {

class ServerClock {
public:
    // The time now on the installed source (the system clock in UTC while none is installed).
    static DateTime Now();
    static void Set(std::shared_ptr<IServerClock> source);
    // Back to the system clock.
    static void Reset();
    static bool HasSource();
};

}  // namespace framework
