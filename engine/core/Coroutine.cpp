#include "engine/core/Coroutine.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/detail/CoroutineState.h"

namespace engine {

using detail::CoroutineState;
using detail::CoroutineWait;

bool CoroutineHandle::IsRunning() const { return _state && !_state->finished; }

namespace {
void LogFailure(const std::exception_ptr& err) {
    try {
        std::rethrow_exception(err);
    } catch (const std::exception& e) {
        Log::Error(std::string("Coroutine failed: ") + e.what());
    } catch (...) {
        Log::Error("Coroutine failed with an unknown exception");
    }
}

void SuspendOn(Coroutine::Frame h, CoroutineWait wait) {
    auto* s = h.promise().state;
    if (!s) throw std::logic_error("A coroutine wait outside a started coroutine");
    s->wait = std::move(wait);
}
}  // namespace

void WaitForFrames::await_suspend(Coroutine::Frame h) const {
    SuspendOn(h, {CoroutineWait::Kind::Frames, Time::frameCount() + frames, 0, {}});
}

void WaitForSeconds::await_suspend(Coroutine::Frame h) const {
    SuspendOn(h, {CoroutineWait::Kind::GameTime, Time::frameCount() + 1, Time::time() + seconds, {}});
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Frame h) const {
    SuspendOn(h, {CoroutineWait::Kind::RealTime, Time::frameCount() + 1, Time::realtimeSinceStartup() + seconds, {}});
}

void WaitUntil::await_suspend(Coroutine::Frame h) {
    SuspendOn(h, {CoroutineWait::Kind::Until, Time::frameCount() + 1, 0, std::move(condition)});
}

void WaitWhile::await_suspend(Coroutine::Frame h) {
    SuspendOn(h, {CoroutineWait::Kind::While, Time::frameCount() + 1, 0, std::move(condition)});
}

void CoroutineHandleAwaiter::await_suspend(Coroutine::Frame h) const {
    SuspendOn(h, {CoroutineWait::Kind::Child, 0, 0, {}});
    if (h.promise().state->immediate) return;  // counts as over: resumed at once
    handle.State()->waiters.push_back(h.promise().state);
    h.promise().state->waitingOn = handle.State().get();
}

namespace {
// The steps a capped RunToEnd may still take, its nested steps included; negative without a cap.
long s_stepsLeft = -1;

// Resumes the frame until it is done, passing every wait at once; the state keeps its exception. Past the
// step cap the frame is dropped and the cap's error thrown (inside a parent it reaches the parent's wait).
std::shared_ptr<CoroutineState> RunImmediately(Coroutine::Frame frame) {
    auto state = std::make_shared<CoroutineState>();
    state->frame = frame;
    state->immediate = true;
    state->running = true;
    frame.promise().state = state.get();
    while (!frame.done()) {
        if (s_stepsLeft == 0) {
            frame.destroy();
            throw std::runtime_error("A coroutine ran past its step cap");
        }
        if (s_stepsLeft > 0) --s_stepsLeft;
        frame.resume();
    }
    state->error = frame.promise().error;
    frame.destroy();
    state->frame = {};
    state->wait.condition = nullptr;
    state->running = false;
    state->stopped = true;
    state->finished = true;
    return state;
}
}  // namespace

void RunToEnd(Coroutine routine) {
    if (routine.IsEmpty()) return;
    auto state = RunImmediately(routine.Release());
    if (state->error) std::rethrow_exception(state->error);
}

void RunToEnd(Coroutine routine, long maxSteps) {
    struct Cap {
        long previous = s_stepsLeft;
        explicit Cap(long steps) { s_stepsLeft = steps < 0 ? 0 : steps; }
        ~Cap() { s_stepsLeft = previous; }
    } cap(maxSteps);
    RunToEnd(std::move(routine));
}

bool NestedCoroutineAwaiter::await_suspend(Coroutine::Frame h) {
    auto* parent = h.promise().state;
    if (parent && parent->immediate) {
        if (!routine.IsEmpty()) child = CoroutineHandle(RunImmediately(routine.Release()));
        return false;  // ran inline: carry on at once
    }
    auto* scheduler = CoroutineScheduler::Current();
    if (!parent || !scheduler) throw std::logic_error("A nested coroutine outside a started coroutine");
    parent->wait = {CoroutineWait::Kind::Child, 0, 0, {}};
    child = scheduler->Start(parent->owner, std::move(routine), parent);
    if (!child.IsRunning()) return false;  // ended in its first step: carry on at once
    child.State()->waiters.push_back(parent);
    parent->waitingOn = child.State().get();
    return true;
}

void NestedCoroutineAwaiter::await_resume() const {
    if (child.State() && child.State()->error) std::rethrow_exception(child.State()->error);
}

CoroutineScheduler::~CoroutineScheduler() {
    for (auto& s : _list) {
        if (s->frame) s->frame.destroy();
        s->frame = {};
        s->finished = true;
    }
    if (s_current == this) s_current = nullptr;
}

CoroutineHandle CoroutineScheduler::Start(Behaviour* owner, Coroutine routine, CoroutineState* nestedIn,
                                          Object* boundTo) {
    if (routine.IsEmpty()) return {};
    auto state = std::make_shared<CoroutineState>();
    if (nestedIn && nestedIn->bound) {
        state->bound = true;
        state->boundTo = nestedIn->boundTo;
    } else if (boundTo) {
        state->bound = true;
        state->boundTo = Ref<Object>(boundTo);
    }
    if (state->BoundGone()) return {};  // never runs: the routine's frame goes with `routine`
    state->frame = routine.Release();
    state->frame.promise().state = state.get();
    state->owner = owner;
    state->nestedIn = nestedIn;
    if (nestedIn) nestedIn->nested.push_back(state.get());
    _list.push_back(state);
    if (owner) {
        auto& mine = owner->_coroutines;
        std::erase_if(mine, [](const auto& c) { return c->finished; });
        mine.push_back(state);
    }
    Step(state.get());
    return CoroutineHandle(state);
}

void CoroutineScheduler::Step(CoroutineState* s) {
    s->running = true;
    s->frame.resume();
    s->running = false;
    if (s->frame.done() || s->stopped) Finish(s);
}

void CoroutineScheduler::Finish(CoroutineState* s) {
    if (s->finished) return;
    s->finished = true;
    s->stopped = true;
    if (s->frame) {
        if (auto err = s->frame.promise().error; err && s->nestedIn) {
            s->error = err;  // a nested step's exception goes on in its parent, at its co_await
        } else if (err) {
            LogFailure(err);
        }
        s->frame.destroy();
        s->frame = {};
    }
    s->wait.condition = nullptr;
    // Nested steps of this coroutine end with it; a coroutine it only waited for goes on.
    for (auto* child : std::exchange(s->nested, {})) {
        child->nestedIn = nullptr;
        Stop(child);
    }
    if (auto* parent = std::exchange(s->nestedIn, nullptr)) std::erase(parent->nested, s);
    if (auto* target = std::exchange(s->waitingOn, nullptr)) std::erase(target->waiters, s);
    // Every waiter is released before any goes on, since one that goes on may stop another.
    auto waiters = std::exchange(s->waiters, {});
    for (auto* w : waiters) w->waitingOn = nullptr;
    for (auto* w : waiters) {
        if (w->finished || w->stopped || w->running) continue;
        if (w->BoundGone()) Finish(w);
        else if (!(w->owner && w->owner->IsDestroyPending())) Step(w);
    }
}

void CoroutineScheduler::Stop(CoroutineState* s) {
    if (!s || s->finished) return;
    s->stopped = true;
    if (!s->running) Finish(s);
}

void CoroutineScheduler::StopAll(const std::vector<std::shared_ptr<CoroutineState>>& list) {
    auto copy = list;
    for (auto& s : copy) s->stopped = true;
    for (auto& s : copy)
        if (!s->running) Finish(s.get());
}

// A throwing condition ends its own coroutine, as an exception in a step does: the error is kept for Finish,
// and the wait counts as not over (`valueOnThrow` is what makes it so).
bool CoroutineScheduler::TestCondition(const CoroutineState& s, bool valueOnThrow) {
    try {
        return s.wait.condition();
    } catch (...) {
        s.frame.promise().error = std::current_exception();
        return valueOnThrow;
    }
}

bool CoroutineScheduler::Due(const CoroutineState& s) const {
    const auto& t = Time::State();
    const auto& w = s.wait;
    if (t.frameCount < w.minFrame) return false;
    switch (w.kind) {
        case CoroutineWait::Kind::Frames: return true;
        case CoroutineWait::Kind::GameTime: return t.time + kTimeEpsilon >= w.until;
        case CoroutineWait::Kind::RealTime: return t.realtimeSinceStartup + kTimeEpsilon >= w.until;
        case CoroutineWait::Kind::Until: return w.condition && TestCondition(s, false);
        case CoroutineWait::Kind::While: return !w.condition || !TestCondition(s, true);
        case CoroutineWait::Kind::Child: return false;
    }
    return false;
}

void CoroutineScheduler::Tick() {
    const std::size_t n = _list.size();
    for (std::size_t i = 0; i < n; ++i) {
        CoroutineState* s = _list[i].get();
        if (s->finished || s->stopped || s->running) continue;
        if (s->owner && s->owner->IsDestroyPending()) continue;
        if (s->BoundGone()) Finish(s);
        else if (Due(*s)) Step(s);
        else if (s->frame.promise().error) Finish(s);  // its wait's condition threw
    }
    std::erase_if(_list, [](const auto& c) { return c->finished; });
}

std::size_t CoroutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(_list.begin(), _list.end(), [](auto& c) { return !c->finished; }));
}

}  // namespace engine
