#pragma once
// The game's date-time is the engine's: universal time in 100 ns ticks from 0001-01-01, with its XML form
// for saves. Differences between two date-times are TimeSpans (GameFuncs::GetDeltaTime).
#include "engine/platform/DateTime.h"
#include "framework/utils/TimeSpan.h"

namespace framework {

using DateTime = engine::DateTime;

// end - start.
inline TimeSpan Difference(DateTime start, DateTime end) { return TimeSpan(end.Ticks() - start.Ticks()); }
inline DateTime Add(DateTime at, TimeSpan span) { return at.AddTicks(span.Ticks()); }

}  // namespace framework
