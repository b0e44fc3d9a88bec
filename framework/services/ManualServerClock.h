#pragma once
// A server clock that moves only when told to: for tests, and for a clock service that keeps its own time
// and feeds it in (Set after each tick).
#include "framework/services/IServerClock.h"

namespace framework {

class ManualServerClock final : public IServerClock {
public:
    explicit ManualServerClock(DateTime start = DateTime(2024, 1, 1)) : _now(start) {}
    DateTime Now() const override { return _now; }
    void Set(DateTime now) { _now = now; }
    void Advance(TimeSpan span) { _now = Add(_now, span); }

private:
    DateTime _now;
};

}  // namespace framework
