#pragma once
// The one clock of every timer of the game: anything that can say what time it is on the server clock.
// The server clock service implements it (or feeds a ManualServerClock) and installs itself with
// ServerClock::Set at start-up; until then ServerClock answers with the system clock in UTC.
#include "framework/utils/DateTime.h"

namespace framework {

class IServerClock {
public:
    virtual ~IServerClock() = default;
    virtual DateTime Now() const = 0;
};

}  // namespace framework
