#pragma once
// Asynchronous tasks: a behaviour's or a background service's work over many frames, resumed on the main
// thread by the main loop.
//
//   engine::Task<> Loop() {                     // a behaviour's task
//       while (true) {
//           co_await engine::Delay(100);
//           ++ticks;
//       }
//   }
//   StartTask(Loop());                          // owned: it ends, never to resume, when this behaviour goes
//
//   engine::Task<> Poll(engine::CancellationToken token) {   // a service's task, ended by its own token
//       while (true) co_await engine::Delay(100, token);     // throws OperationCanceledException once cancelled
//   }
//
// - A task starts at once and runs until its first wait, like a call.
// - Delay counts game time; waits resume after the frame's coroutines, in the order they became due.
//   A cancelled wait resumes on the next frame's pass and throws OperationCanceledException.
// - Behaviour::StartTask(task) makes the behaviour the task's owner. Once the owner is destroyed, the task
//   and the tasks it awaits are never resumed again: they end as cancelled, whatever their waits' tokens,
//   and a task awaiting them from elsewhere gets OperationCanceledException on the next pass. A task with no
//   owner ends only by its tokens or at the world's end: it must not outlive what it touches.
// - A wait needs a world to resume it: waiting with none throws std::logic_error at once.
// - co_await of a task returns its value or rethrows its exception; every task awaiting one task resumes,
//   in the order it began waiting. Each read of a value (co_await or Result) gets a copy; a move-only value
//   is moved out by the first read, and a second read throws std::logic_error.
// - An exception thrown by a wait's condition (WaitUntilTask) is rethrown at that wait: uncaught, it fails
//   the task. A failure that nobody awaited is logged with its message when the last reference to the task
//   goes; cancellations are not logged.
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

#include "engine/core/CancellationToken.h"
#include "engine/core/detail/TaskFrame.h"

namespace engine {

class Behaviour;
class World;
namespace detail {
struct TaskCore;
template <class T>
struct TaskResult;
}  // namespace detail

template <class T = void>
class Task {
public:
    struct promise_type;  // the coroutine machinery, below

    Task() = default;

    bool IsValid() const { return static_cast<bool>(_state); }
    bool IsCompleted() const { return _state && _state->done; }
    bool IsFaulted() const { return IsCompleted() && _state->error && !IsCanceled(); }
    bool IsCanceled() const;
    // The value of a completed task; rethrows its failure.
    decltype(auto) Result() {
        if (!IsCompleted()) throw std::logic_error("Task is not completed");
        return Read();
    }

    bool await_ready() const noexcept { return _state->done; }
    template <class P>
        requires P::isTaskPromise
    void await_suspend(std::coroutine_handle<P> h) {
        detail::BeginAwait(h.promise(), _state);
    }
    decltype(auto) await_resume() { return Read(); }

private:
    friend class Behaviour;
    struct State : detail::TaskStateBase, detail::TaskResult<T> {};
    explicit Task(std::shared_ptr<State> s) : _state(std::move(s)) {}
    decltype(auto) Read() {
        _state->observed = true;
        if (_state->error) std::rethrow_exception(_state->error);
        return _state->Take();
    }

    std::shared_ptr<State> _state;
};

// Something a task waits for; the scheduler asks Ready once per frame. A new kind of wait derives from
// TaskWaitAwaiter (see Delay).
class TaskWait {
public:
    virtual ~TaskWait() = default;
    virtual bool Ready() const = 0;

protected:
    explicit TaskWait(CancellationToken token) : _token(std::move(token)) {}
    const CancellationToken& token() const { return _token; }
    bool WasCancelled() const { return _cancelled; }

private:
    friend class TaskScheduler;
    template <class>
    friend struct TaskWaitAwaiter;
    CancellationToken _token;
    bool _cancelled = false;
    std::exception_ptr _error;  // thrown by Ready: rethrown at the wait
};

// Runs the tasks of one world; the main loop ticks it once per frame.
class TaskScheduler {
public:
    TaskScheduler() = default;
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // The tasks waiting for a wait to end or for the next pass.
    std::size_t WaitingCount() const { return _waits.size() + _queued.size(); }

private:
    friend class World;
    friend struct detail::TaskCore;
    struct Entry {
        TaskWait* wait;
        detail::TaskFrame* frame;
    };
    // Resumes the tasks whose waits are over.
    void Tick();
    // Forgets every wait (shutdown: the waiting frames are destroyed next).
    void Clear();
    static void SetCurrent(TaskScheduler* s) { s_current = s; }
    // Destroys every task frame still alive (shutdown).
    static void DestroyAllFrames();

    std::vector<Entry> _waits;
    std::vector<detail::TaskFrame*> _queued;  // for the next pass: resumed, or ended when their owner went
    std::vector<detail::TaskFrame*> _due;     // this pass's, in order; emptied slots were ended meanwhile
    static inline TaskScheduler* s_current = nullptr;
};

// Waits of a task: awaiting one suspends the task until Ready, or until its token is cancelled.
template <class Derived>
struct TaskWaitAwaiter : TaskWait {
    explicit TaskWaitAwaiter(CancellationToken t = {}) : TaskWait(std::move(t)) {}
    bool await_ready() {
        if (token().IsCancellationRequested()) {
            _cancelled = true;
            return true;
        }
        if (static_cast<Derived*>(this)->ReadyAtOnce()) return true;
        detail::RequireScheduler();
        return false;
    }
    template <class P>
        requires P::isTaskPromise
    void await_suspend(std::coroutine_handle<P> h) {
        detail::BeginWait(h.promise(), this);
    }
    void await_resume() const {
        if (_error) std::rethrow_exception(_error);
        if (_cancelled) throw OperationCanceledException();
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

// ---------------------------------------------------------------- the coroutine machinery

namespace detail {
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

template <class State>
struct TaskPromiseCommon : TaskFrame {
    TaskPromiseCommon() : TaskFrame(std::make_shared<State>()) {}
    State& Typed() { return static_cast<State&>(*state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }
};
template <class T, class State>
struct TaskPromiseResult : TaskPromiseCommon<State> {
    void return_value(T v) { this->Typed().Set(std::move(v)); }
};
template <class State>
struct TaskPromiseResult<void, State> : TaskPromiseCommon<State> {
    void return_void() {}
};

// At its end a task's frame goes at once, and its waiters resume.
struct TaskFinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        auto st = h.promise().state;  // outlives the frame
        st->done = true;
        h.destroy();
        return ResumeWaiters(*st);
    }
    void await_resume() noexcept {}
};
}  // namespace detail

template <class T>
struct Task<T>::promise_type : detail::TaskPromiseResult<T, State> {
    static constexpr bool isTaskPromise = true;
    promise_type() { this->handle = std::coroutine_handle<promise_type>::from_promise(*this); }
    Task get_return_object() { return Task(std::static_pointer_cast<State>(this->state)); }
    detail::TaskFinalAwaiter final_suspend() noexcept { return {}; }
};

template <class T>
bool Task<T>::IsCanceled() const {
    if (!IsCompleted() || !_state->error) return false;
    try {
        std::rethrow_exception(_state->error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace engine
