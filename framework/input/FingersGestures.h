#pragma once
// The static service that checks multi-finger gestures once per frame while it runs and announces each
// recognised one. Start-up runs it among the background services and the quit handler stops it; the hidden
// debug panel listens for TwoFingersDown.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Task.h"
#include "framework/input/AbstractFingersGuesture.h"

namespace framework {

class FingersGestures {
public:
    static engine::EventView<AbstractFingersGuesture::Types> OnRecognized() {
        return engine::EventView<AbstractFingersGuesture::Types>(s_onRecognized);
    }
    static bool IsRunning() { return s_isRunning; }

    // Starts the per-frame check; throws "FingersGestures IsRunning == true" when already running.
    static void Run();
    // Ends the check before its next pass; does nothing more when not running.
    static void Stop();

private:
    static engine::Task<> Loop(engine::CancellationToken token);
    static const std::vector<std::unique_ptr<AbstractFingersGuesture>>& Guestures();

    static inline engine::Event<AbstractFingersGuesture::Types> s_onRecognized;
    static inline bool s_isRunning = false;
    static inline std::unique_ptr<engine::CancellationTokenSource> s_cancellationTokenSource;
};

}  // namespace framework
