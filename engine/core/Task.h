#pragma once
// Asynchronous tasks: the background services' loops, resumed on the main thread by the main loop.
//
//   engine::Task<> Loop(engine::CancellationToken token) {
//       while (true) {
//           co_await engine::Delay(100, token);  // throws OperationCanceledException once cancelled
//           ...
//       }
//   }
//
// - A task starts at once and runs until its first wait, like a call.
// - Delay counts game time; waits resume after the frame's coroutines, in the order they became due.
//   A cancelled wait resumes on the next frame's pass and throws OperationCanceledException.
// - co_await of a task returns its value or rethrows its exception. A failure that nobody awaited is logged
//   with its message when the last reference to the task goes; cancellations are not logged.
// - Tasks still waiting when the world shuts down are destroyed with it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

class CancellationToken {
public:
    struct State {
        bool cancelled = false;
        std::uint64_t nextId = 1;
        std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    };
    CancellationToken() = default;  // never cancelled
    explicit CancellationToken(std::shared_ptr<State> s) : _state(std::move(s)) {}
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Runs fn when the source is cancelled (at once when it already is). Returns an id for Unregister.
    std::uint64_t Register(std::function<void()> fn) const;
    void Unregister(std::uint64_t id) const;

private:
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

// Something a task waits for; the scheduler asks Ready once per frame.
class TaskWait {
public:
    virtual ~TaskWait() = default;
    virtual bool Ready() const = 0;
    CancellationToken token;
    bool cancelled = false;
    std::exception_ptr error;  // thrown by Ready: rethrown at the wait
};

class TaskScheduler {
public:
    TaskScheduler() = default;
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    void Add(TaskWait* wait, std::coroutine_handle<> h) { _waits.push_back({wait, h}); }
    // Resumes the tasks whose waits are over; called once per frame by the main loop.
    void Tick();
    std::size_t WaitingCount() const { return _waits.size(); }
    // Forgets every wait (shutdown: the waiting frames are destroyed next).
    void Clear() { _waits.clear(); }
    static TaskScheduler& Current();
    static void SetCurrent(TaskScheduler* s) { s_current = s; }

    // Every live task frame, so that shutdown can destroy the ones still waiting.
    static void RegisterFrame(void* address);
    static void UnregisterFrame(void* address);
    static void DestroyAllFrames();

private:
    struct Entry {
        TaskWait* wait;
        std::coroutine_handle<> handle;
    };
    std::vector<Entry> _waits;
    static inline TaskScheduler* s_current = nullptr;
};

namespace detail {
void LogUnobservedTaskFailure(const std::exception_ptr& e);
// Every read of a result gets a copy; a move-only result is moved out by the first read, and a second read
// throws instead of handing out a moved-from value.
template <class T>
struct TaskResult {
    std::optional<T> value;
    bool taken = false;
    void Set(T v) { value = std::move(v); }
    T Take() {
        if constexpr (std::is_copy_constructible_v<T>) {
            return *value;
        } else {
            if (taken) throw std::logic_error("The result of this task was already taken (its type is move-only)");
            taken = true;
            return std::move(*value);
        }
    }
};
template <>
struct TaskResult<void> {
    void Take() {}
};
}  // namespace detail

template <class T = void>
class Task {
public:
    struct State : detail::TaskResult<T> {
        bool done = false;
        bool observed = false;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> continuations;  // the tasks awaiting this one, in order
        ~State() {
            if (error && !observed) detail::LogUnobservedTaskFailure(error);
        }
    };

    struct PromiseBase {
        std::shared_ptr<State> state = std::make_shared<State>();
        std::suspend_never initial_suspend() noexcept { return {}; }
        void unhandled_exception() { state->error = std::current_exception(); }
    };
    struct promise_type;
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
            auto st = h.promise().state;
            st->done = true;
            h.destroy();
            // Every awaiting task resumes, in the order it began waiting; the last one takes this thread.
            auto waiters = std::move(st->continuations);
            st->continuations.clear();
            if (waiters.empty()) return std::noop_coroutine();
            for (std::size_t i = 0; i + 1 < waiters.size(); ++i) waiters[i].resume();
            return waiters.back();
        }
        void await_resume() noexcept {}
    };
    struct ValuePromise : PromiseBase {
        void return_value(T v) { this->state->Set(std::move(v)); }
    };
    struct VoidPromise : PromiseBase {
        void return_void() {}
    };
    struct promise_type : std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise> {
        static constexpr bool isTaskPromise = true;
        promise_type() { TaskScheduler::RegisterFrame(std::coroutine_handle<promise_type>::from_promise(*this).address()); }
        ~promise_type() { TaskScheduler::UnregisterFrame(std::coroutine_handle<promise_type>::from_promise(*this).address()); }
        Task get_return_object() { return Task(this->state); }
        FinalAwaiter final_suspend() noexcept { return {}; }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> s) : _state(std::move(s)) {}

    bool IsValid() const { return static_cast<bool>(_state); }
    bool IsCompleted() const { return _state && _state->done; }
    bool IsFaulted() const { return IsCompleted() && _state->error && !IsCanceled(); }
    bool IsCanceled() const {
        if (!IsCompleted() || !_state->error) return false;
        try {
            std::rethrow_exception(_state->error);
        } catch (const OperationCanceledException&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    // The value of a completed task; rethrows its failure.
    decltype(auto) Result() {
        if (!IsCompleted()) throw std::logic_error("Task is not completed");
        _state->observed = true;
        if (_state->error) std::rethrow_exception(_state->error);
        return _state->Take();
    }

    bool await_ready() const noexcept { return _state->done; }
    template <class P>
        requires P::isTaskPromise
    void await_suspend(std::coroutine_handle<P> h) {
        _state->continuations.push_back(h);
    }
    decltype(auto) await_resume() {
        _state->observed = true;
        if (_state->error) std::rethrow_exception(_state->error);
        return _state->Take();
    }

private:
    std::shared_ptr<State> _state;
};

// Waits of a task: awaiting one suspends the task until Ready, or until its token is cancelled.
template <class Derived>
struct TaskWaitAwaiter : TaskWait {
    bool await_ready() {
        if (token.IsCancellationRequested()) {
            cancelled = true;
            return true;
        }
        return static_cast<Derived*>(this)->ReadyAtOnce();
    }
    template <class P>
        requires P::isTaskPromise
    void await_suspend(std::coroutine_handle<P> h) {
        TaskScheduler::Current().Add(this, h);
    }
    void await_resume() const {
        if (error) std::rethrow_exception(error);
        if (cancelled) throw OperationCanceledException();
    }
};

// Waits `milliseconds` of game time; 0 or less completes at once.
struct Delay : TaskWaitAwaiter<Delay> {
    Delay(int milliseconds, CancellationToken t = {});
    bool Ready() const override;
    bool ReadyAtOnce() const { return _ms <= 0; }

private:
    int _ms;
    double _due;
    std::int64_t _minFrame;
};

// Waits until the next frame.
struct YieldFrame : TaskWaitAwaiter<YieldFrame> {
    explicit YieldFrame(CancellationToken t = {});
    bool Ready() const override;
    bool ReadyAtOnce() const { return false; }

private:
    std::int64_t _minFrame;
};

// Waits until a condition holds, testing it once per frame (first on the next frame).
struct WaitUntilTask : TaskWaitAwaiter<WaitUntilTask> {
    explicit WaitUntilTask(std::function<bool()> condition, CancellationToken t = {});
    bool Ready() const override;
    bool ReadyAtOnce() const { return false; }

private:
    std::function<bool()> _condition;
    std::int64_t _minFrame;
};

}  // namespace engine
