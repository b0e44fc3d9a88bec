#pragma once
// Animates one value of a shader effect (dissolve, glare, select) from one number to another over time,
// one step per frame on the main thread. Each Interpolate cancels the animations before it, so one runs at
// a time. The first value (from) is applied inside the call; each later frame applies the value for the
// time passed; the end value `to` is applied on the frame the time runs out (a killed card's dissolve ends
// fully gone), and at once when the time is 0 or less. A cancelled animation applies nothing more.
#include <functional>
#include <vector>

#include "engine/core/Task.h"

namespace framework {

class InterpolateControllerAsync {
public:
    explicit InterpolateControllerAsync(std::function<void(float)> actionInterpolate)
        : _actionInterpolate(std::move(actionInterpolate)) {}
    ~InterpolateControllerAsync() { CancelAll(); }
    InterpolateControllerAsync(const InterpolateControllerAsync&) = delete;
    InterpolateControllerAsync& operator=(const InterpolateControllerAsync&) = delete;

    void Interpolate(float from, float to, float time);
    // Cancels every running animation of this controller.
    void CancelAll();
    bool IsRunning() const { return !_cancellationTokenSources.empty() && !_running.IsCompleted(); }

private:
    static engine::Task<> InterpolateTask(std::function<void(float)> action, float from, float to, float time,
                                          engine::CancellationToken token);

    const std::function<void(float)> _actionInterpolate;
    std::vector<engine::CancellationTokenSource> _cancellationTokenSources;
    engine::Task<> _running;
};

}  // namespace framework
