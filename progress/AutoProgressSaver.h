#pragma once
// The background service that saves the whole progress every 100 ms while it runs: once at once in Run, then
// after every wait. A save that fails is logged and the next one comes 100 ms later as usual.
#include <memory>

#include "engine/core/Task.h"

namespace progress {

class AutoProgressSaver {
public:
    static constexpr int DELAY_MILLISECONDS = 100;

    static bool IsRunning() { return s_isRunning; }
    // Starts the loop; throws "AutoProgressSaver IsRunning == true" when it runs already.
    static void Run();
    // Ends the loop during its wait, without a further save.
    static void Stop();

private:
    static engine::Task<> Loop(engine::CancellationToken token);

    static inline bool s_isRunning = false;
    static inline std::unique_ptr<engine::CancellationTokenSource> s_cancellationTokenSource;
};

}  // namespace progress
