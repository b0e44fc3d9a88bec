#pragma once
// Cancellation of asynchronous work: a source cancels, its tokens tell the work to stop.
//
//   engine::CancellationTokenSource cts;
//   auto task = Loop(cts.Token());
//   cts.Cancel();  // the task's next or current wait throws OperationCanceledException
//
// A behaviour's destroyCancellationToken() is cancelled when the behaviour is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

class CancellationTokenSource;

class CancellationToken {
public:
    CancellationToken() = default;  // never cancelled
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Runs fn when the source is cancelled (at once when it already is), in the order of registration;
    // a callback unregistered by an earlier one does not run. Returns an id for Unregister.
    std::uint64_t Register(std::function<void()> fn) const;
    void Unregister(std::uint64_t id) const;

private:
    friend class CancellationTokenSource;
    struct State {
        bool cancelled = false;
        std::uint64_t nextId = 1;
        std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    };
    explicit CancellationToken(std::shared_ptr<State> s) : _state(std::move(s)) {}
    std::shared_ptr<State> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<CancellationToken::State>()) {}
    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->cancelled; }
    void Cancel();

private:
    std::shared_ptr<CancellationToken::State> _state;
};

}  // namespace engine
