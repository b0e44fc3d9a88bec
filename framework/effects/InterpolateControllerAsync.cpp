/*
 * Runs a value animation as a coroutine that advances by frame time and ends early through its
 * token.
 */
#include "framework/effects/InterpolateControllerAsync.h"

#include "engine/core/Time.h"

namespace framework {

void InterpolateControllerAsync::CancelAll() {
    for (auto& source : _cancellationTokenSources) source.Cancel();
    _cancellationTokenSources.clear();
}

void InterpolateControllerAsync::Interpolate(float from, float to, float time) {
    CancelAll();
    _cancellationTokenSources.emplace_back();
    _running = InterpolateTask(_actionInterpolate, from, to, time, _cancellationTokenSources.back().Token());
}

engine::Task<> InterpolateControllerAsync::InterpolateTask(std::function<void(float)> action, float from,
                                                           float to, float time,
                                                           engine::CancellationToken token) {
    float remaining = time;
    while (remaining > 0) {
        // With from 0, to 1 and time 2, a remaining 1.5 gives 0.25. The loop is entered only for a
        // time above 0, so the division never meets zero.
        action(from + (to - from) * (time - remaining) / time);
        remaining -= engine::Time::deltaTime();
        co_await engine::YieldFrame();
        // Checked straight after the wait, so a cancelled task cannot write over the values of a
        // newer animation.
        if (token.IsCancellationRequested()) co_return;
    }
    action(to);
}

}  // namespace framework
