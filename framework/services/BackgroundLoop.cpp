/*
 * Repeats a pass with a pause after it until stopped. Run starts a coroutine that holds the shared
 * State; Stop outdates that coroutine's generation and cancels its pause.
 */
#include "framework/services/BackgroundLoop.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "framework/services/ServerClock.h"

namespace framework {

// Shared between the object and its coroutine, so a loop still unwinding after the BackgroundLoop
// is destroyed has valid data.
struct BackgroundLoop::State {
    std::string serviceName;
    int delayMilliseconds = 0;
    RequiresServerClock requiresServerClock = RequiresServerClock::Yes;
    bool isRunning = false;
    std::uint64_t generation = 0;
    std::function<void()> pass;
    std::unique_ptr<engine::CancellationTokenSource> cancellation;

    // The generation tells an old loop from a new one: the first Run makes it 1, Stop 2 and
    // another Run 3, so a loop holding 1 ends even though isRunning is true again.
    bool IsCurrent(std::uint64_t loopGeneration, const engine::CancellationToken& token) const {
        return isRunning && generation == loopGeneration && !token.IsCancellationRequested();
    }
};

BackgroundLoop::BackgroundLoop(std::string serviceName, int delayMilliseconds, RequiresServerClock requiresServerClock)
    : _state(std::make_shared<State>()) {
    _state->serviceName = std::move(serviceName);
    _state->delayMilliseconds = delayMilliseconds;
    _state->requiresServerClock = requiresServerClock;
}

BackgroundLoop::~BackgroundLoop() { Stop(); }

bool BackgroundLoop::IsRunning() const { return _state->isRunning; }

const std::string& BackgroundLoop::ServiceName() const { return _state->serviceName; }

int BackgroundLoop::DelayMilliseconds() const { return _state->delayMilliseconds; }

void BackgroundLoop::Run(std::function<void()> pass) {
    State& state = *_state;
    // Both checks come before the first change, so a refused Run leaves the state as it was.
    if (state.isRunning) throw std::logic_error(state.serviceName + " IsRunning == true");
    if (state.requiresServerClock == RequiresServerClock::Yes && !ServerClock::HasSource())
        throw std::logic_error(state.serviceName + " can not run before the server clock is installed");
    state.isRunning = true;
    ++state.generation;
    state.pass = std::move(pass);
    state.cancellation = std::make_unique<engine::CancellationTokenSource>();
    (void)Loop(_state, state.generation, state.cancellation->Token());
}

void BackgroundLoop::Stop() {
    State& state = *_state;
    if (!state.isRunning) return;
    state.isRunning = false;
    ++state.generation;
    if (state.cancellation) state.cancellation->Cancel();
}

// An exception costs only this pass: it is logged under the service's name, and the loop goes on.
void BackgroundLoop::RunPass(State& state) {
    try {
        state.pass();
    } catch (const std::exception& e) {
        engine::Log::Error(state.serviceName + ": " + e.what());
    } catch (...) {
        engine::Log::Error(state.serviceName + ": an unknown error in a pass");
    }
}

engine::Task<> BackgroundLoop::Loop(std::shared_ptr<State> state, std::uint64_t generation,
                                    engine::CancellationToken token) {
    while (state->IsCurrent(generation, token)) {
        RunPass(*state);
        // The pass may itself have called Stop, and then no delay is begun.
        if (!state->IsCurrent(generation, token)) break;
        try {
            // The pause starts after the pass: 200 ms of work and a 1000 ms delay put the starts
            // about 1200 ms apart. Cancelling the token ends the wait with the exception caught
            // below.
            co_await engine::Delay(state->delayMilliseconds, token);
        } catch (const engine::OperationCanceledException&) {
            co_return;
        }
    }
}

}  // namespace framework
