/*
 * Polls the network from a loop that nobody awaits: Run gives it a token, and Stop cancels that
 * token to end it. Watcher and loop meet only in the shared State, which carries the probe time,
 * the running flag, the cancellation source and the event. A stopped watcher can be run again.
 */
#include "app/flow/WaiterToDisconectInternetConectionChecker.h"

#include <stdexcept>
#include <utility>

#include "framework/services/InternetConectionChecker.h"

namespace app {

using Status = framework::InternetConectionChecker::Status;

WaiterToDisconectInternetConectionChecker::WaiterToDisconectInternetConectionChecker(int millisecondsToCheck)
    : _state(std::make_shared<State>()) {
    _state->millisecondsToCheck = millisecondsToCheck;
}

WaiterToDisconectInternetConectionChecker::~WaiterToDisconectInternetConectionChecker() { Stop(); }

void WaiterToDisconectInternetConectionChecker::Run() {
    if (_state->isRunning)
        throw std::logic_error("WaiterToDisconectInternetConectionChecker IsRunning == true");
    _state->isRunning = true;
    // A new source for each run, because a cancelled one would end the loop at its first test.
    _state->cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    (void)Loop(_state, _state->cancellationTokenSource->Token());
}

void WaiterToDisconectInternetConectionChecker::Stop() {
    // There is no source until the first Run, yet the destructor calls Stop even on a watcher that
    // never ran.
    if (_state->cancellationTokenSource) _state->cancellationTokenSource->Cancel();
    _state->isRunning = false;
}

bool WaiterToDisconectInternetConectionChecker::IsRunning() const { return _state->isRunning; }

engine::EventView<> WaiterToDisconectInternetConectionChecker::OnNoInternetConection() {
    return engine::EventView<>(_state->onNoInternetConection);
}

int WaiterToDisconectInternetConectionChecker::MillisecondsToCheck() const {
    return _state->millisecondsToCheck;
}

// The state is taken by value so that the coroutine holds its own share across each wait; a
// reference would dangle once the watcher is destroyed.
engine::Task<> WaiterToDisconectInternetConectionChecker::Loop(std::shared_ptr<State> state,
                                                               engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const Status status =
            co_await framework::InternetConectionChecker::CheckAsync(state->millisecondsToCheck, token);
        // Tested again because Stop may have come while the probe was awaited.
        if (status == Status::NoInternet && !token.IsCancellationRequested())
            state->onNoInternetConection.Invoke();
        // Not cut short by a cancellation: the loop's test sees it.
        co_await engine::Delay(MILLISECONDS_BETWEEN_CHECKS);
    }
}

}  // namespace app
