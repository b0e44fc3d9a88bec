/*
 * Runs a detached coroutine that alternates a save with a cancellable wait. Run and Stop steer it
 * through a static flag and token source.
 */
#include "progress/AutoProgressSaver.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "progress/Progress.h"

namespace progress {

void AutoProgressSaver::Run() {
    if (s_isRunning) throw std::logic_error("AutoProgressSaver IsRunning == true");
    s_isRunning = true;
    // A new source for each run: the one Stop cancelled would end the new loop at its first check.
    s_cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    (void)Loop(s_cancellationTokenSource->Token());
}

void AutoProgressSaver::Stop() {
    s_isRunning = false;
    if (s_cancellationTokenSource) s_cancellationTokenSource->Cancel();
}

engine::Task<> AutoProgressSaver::Loop(engine::CancellationToken token) {
    while (s_isRunning && !token.IsCancellationRequested()) {
        try {
            // Instance gives none once the quit has begun and the object is gone; that round saves
            // nothing.
            if (auto* progress = Progress::Instance()) progress->Save();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("AutoProgressSaver: the progress could not be saved, trying again: ") + e.what());
        }
        co_await engine::Delay(DELAY_MILLISECONDS, token);
    }
}

}  // namespace progress
