#pragma once
// Timed sequences spread over frames (a behaviour's coroutines).
//
//   engine::Coroutine Blink() {
//       co_await engine::WaitForSeconds(0.5f);
//       ...
//   }
//   auto handle = StartCoroutine(Blink());
//
// - The first step runs inside StartCoroutine, up to the first wait.
// - Every wait resumes no earlier than the next frame. WaitForFrames(n) resumes on the n-th frame after the
//   wait began; WaitForSeconds counts game time, WaitForSecondsRealtime unscaled time; WaitUntil/WaitWhile
//   test their condition once per frame. Due coroutines resume after Update, in the order they started.
// - A coroutine may be bound to another object as well as its behaviour (StartCoroutine(routine, boundTo)):
//   once that object is being destroyed or gone, it ends without stepping again, its nested steps with it.
// - RunToEnd(routine) runs a coroutine to its end inside the call, without the scheduler: every wait counts
//   as over at once (a wait for a handle too), nested steps run inline the same way. Its exception, or a
//   nested step's it did not catch, comes out of the call.
// - co_await of a handle waits for that coroutine to end (finished or stopped) and resumes in the same frame.
//   co_await of an unstarted Coroutine runs it as a nested step of this one: it is stopped with its parent.
// - StopCoroutine ignores empty and finished handles; called from inside, the coroutine ends at its next wait.
// - A behaviour's coroutines stop when its object is deactivated or destroyed. An exception thrown by a
//   coroutine, or by the condition of its WaitUntil/WaitWhile, is logged and ends it; the frame goes on.
// - A nested step's exception is not logged there: it reaches the parent at its co_await, like an awaited
//   task's. The parent may catch it; uncaught, it ends the parent, which is then logged once. A coroutine
//   awaited by handle is independent: its exception is logged on its own and its waiter goes on.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Object;
class World;
namespace detail {
struct CoroutineState;
}

class Coroutine {
public:
    struct promise_type {
        detail::CoroutineState* state = nullptr;
        std::exception_ptr error;
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Frame f) : _frame(f) {}
    Coroutine(Coroutine&& o) noexcept : _frame(std::exchange(o._frame, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (_frame) _frame.destroy();
            _frame = std::exchange(o._frame, {});
        }
        return *this;
    }
    ~Coroutine() {
        if (_frame) _frame.destroy();
    }
    Frame Release() { return std::exchange(_frame, {}); }
    bool IsEmpty() const { return !_frame; }

private:
    Frame _frame;
};

// A running coroutine, as StartCoroutine returns it. Copies refer to the same coroutine.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    bool IsRunning() const;
    bool IsEmpty() const { return !_state; }
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const CoroutineHandle& o) const { return _state == o._state; }
    void Reset() { _state.reset(); }

private:
    friend class Behaviour;
    friend class CoroutineScheduler;
    friend struct CoroutineHandleAwaiter;
    friend struct NestedCoroutineAwaiter;
    explicit CoroutineHandle(std::shared_ptr<detail::CoroutineState> s) : _state(std::move(s)) {}
    const std::shared_ptr<detail::CoroutineState>& State() const { return _state; }
    std::shared_ptr<detail::CoroutineState> _state;
};

// Runs the coroutines of one world; the main loop ticks it once per frame.
class CoroutineScheduler {
public:
    CoroutineScheduler() = default;
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    std::size_t RunningCount() const;

private:
    friend class World;
    friend class Behaviour;
    friend struct NestedCoroutineAwaiter;
    CoroutineHandle Start(Behaviour* owner, Coroutine routine, detail::CoroutineState* nestedIn = nullptr,
                          Object* boundTo = nullptr);
    void Stop(detail::CoroutineState* s);
    // Stops several at once: all are marked first, so none resumes while the others end.
    void StopAll(const std::vector<std::shared_ptr<detail::CoroutineState>>& list);
    // Resumes the due coroutines.
    void Tick();
    void Step(detail::CoroutineState* s);
    void Finish(detail::CoroutineState* s);
    bool Due(const detail::CoroutineState& s) const;
    static bool TestCondition(const detail::CoroutineState& s, bool valueOnThrow);
    static CoroutineScheduler* Current() { return s_current; }
    static void SetCurrent(CoroutineScheduler* s) { s_current = s; }

    std::vector<std::shared_ptr<detail::CoroutineState>> _list;
    static inline CoroutineScheduler* s_current = nullptr;
};

// Runs the coroutine to its end inside this call; see the notes at the top.
void RunToEnd(Coroutine routine);
// The same within maxSteps resumptions, its nested steps counted too: one more fails with "A coroutine ran
// past its step cap" (a std::runtime_error) and the coroutine is dropped where it stood.
void RunToEnd(Coroutine routine, long maxSteps);

// The waits of a coroutine: co_await one of these.
struct WaitForFrames {
    int frames;
    explicit WaitForFrames(int n) : frames(n < 1 ? 1 : n) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Frame h) const;
    void await_resume() const noexcept {}
};

struct NextFrame : WaitForFrames {
    NextFrame() : WaitForFrames(1) {}
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Frame h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Frame h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Frame h);
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Frame h);
    void await_resume() const noexcept {}
};

// co_await handle: waits for another coroutine to end.
struct CoroutineHandleAwaiter {
    CoroutineHandle handle;
    bool await_ready() const noexcept { return !handle.IsRunning(); }
    void await_suspend(Coroutine::Frame h) const;
    void await_resume() const noexcept {}
};
inline CoroutineHandleAwaiter operator co_await(CoroutineHandle h) { return {std::move(h)}; }

// co_await routine(): runs a nested coroutine to its end.
struct NestedCoroutineAwaiter {
    Coroutine routine;
    CoroutineHandle child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Coroutine::Frame h);
    void await_resume() const;  // rethrows the nested coroutine's exception
};
inline NestedCoroutineAwaiter operator co_await(Coroutine&& c) { return {std::move(c), {}}; }

}  // namespace engine
