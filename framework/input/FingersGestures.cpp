/*
 * Polls a fixed list of gestures and forwards what they recognise to one shared event. Run starts
 * the loop, and Stop must come before another Run.
 */
#include "framework/input/FingersGestures.h"

#include <stdexcept>

#include "framework/input/TwoFingersDownFingersGesture.h"

namespace framework {

const std::vector<std::unique_ptr<AbstractFingersGuesture>>& FingersGestures::Guestures() {
    // Built once, on first use, so restarting the service does not subscribe the forwarder again.
    static const auto list = [] {
        std::vector<std::unique_ptr<AbstractFingersGuesture>> l;
        l.push_back(std::make_unique<TwoFingersDownFingersGesture>());
        // The gestures live for the whole run, as does this forwarder.
        for (auto& g : l)
            (void)g->OnRecognized().Subscribe(
                [](AbstractFingersGuesture::Types type) { s_onRecognized.Invoke(type); });
        return l;
    }();
    return list;
}

void FingersGestures::Run() {
    if (s_isRunning) throw std::logic_error("FingersGestures IsRunning == true");
    s_isRunning = true;
    // Each run gets its own source. If Run follows Stop before the old loop wakes, the flag is
    // true again, but the old token is cancelled and still ends that loop.
    s_cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    Loop(s_cancellationTokenSource->Token());
}

void FingersGestures::Stop() {
    s_isRunning = false;
    if (s_cancellationTokenSource) s_cancellationTokenSource->Cancel();
}

engine::Task<> FingersGestures::Loop(engine::CancellationToken token) {
    const auto& guestures = Guestures();
    try {
        while (s_isRunning && !token.IsCancellationRequested()) {
            for (auto& g : guestures) g->Check();
            // A cancellation thrown out of this wait is caught below and treated as a normal end.
            co_await engine::YieldFrame(token);
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace framework
