#include "engine/core/Task.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Every live task frame, so that shutdown can destroy the ones still waiting.
std::unordered_set<detail::TaskFrame*>& Frames() {
    static std::unordered_set<detail::TaskFrame*> frames;
    return frames;
}
}  // namespace

namespace detail {

struct TaskCore {
    static TaskScheduler* Scheduler() { return TaskScheduler::s_current; }

    // Takes a suspended frame out of the place it waits in.
    static void Detach(TaskFrame& f) {
        if (f.awaiting) {
            std::erase(f.awaiting->waiters, &f);
            f.awaiting.reset();
        }
        if (auto* s = Scheduler(); s && (f.wait || f.queued)) {
            if (f.wait) std::erase_if(s->_waits, [&f](const TaskScheduler::Entry& e) { return e.frame == &f; });
            if (f.queued) std::erase(s->_queued, &f);
            std::replace(s->_due.begin(), s->_due.end(), &f, static_cast<TaskFrame*>(nullptr));
        }
        f.wait = nullptr;
        f.queued = false;
    }

    // Puts a suspended frame aside for the next pass.
    static void Queue(TaskFrame& f) {
        f.queued = true;
        Scheduler()->_queued.push_back(&f);
    }

    // Ends a suspended frame whose owner is gone as cancelled, without running any more of its code.
    static void Abandon(TaskFrame& f) {
        Detach(f);
        auto st = f.state;
        if (!st->done) {
            st->done = true;
            st->error = std::make_exception_ptr(OperationCanceledException());
        }
        f.handle.destroy();
        // Its waiters see the cancellation at their co_await on the next pass; the owned ones of a gone owner
        // go the same way.
        auto waiters = std::move(st->waiters);
        st->waiters.clear();
        for (auto* w : waiters) {
            w->awaiting.reset();
            if (w->owner.IsCancellationRequested()) Abandon(*w);
            else if (Scheduler()) Queue(*w);
            else w->handle.resume();
        }
    }

    static void BeginWait(TaskFrame& frame, TaskWait* wait) {
        auto* s = Scheduler();
        if (!s) return;  // RequireScheduler has thrown already
        if (frame.owner.IsCancellationRequested()) {
            Queue(frame);  // its owner went while it ran: it ends on the next pass
            return;
        }
        frame.wait = wait;
        s->_waits.push_back({wait, &frame});
    }

    // Resumes a frame, unless its owner is gone.
    static void Resume(TaskFrame& f) {
        if (f.owner.IsCancellationRequested()) Abandon(f);
        else f.handle.resume();
    }
};

TaskStateBase::~TaskStateBase() {
    if (error && !observed) LogUnobservedTaskFailure(error);
}

TaskFrame::TaskFrame(std::shared_ptr<TaskStateBase> s) : state(std::move(s)) {
    state->frame = this;
    Frames().insert(this);
}

TaskFrame::~TaskFrame() {
    Frames().erase(this);
    owner.Unregister(ownerCallback);
    TaskCore::Detach(*this);
    if (state->frame == this) state->frame = nullptr;
}

void BindToOwner(TaskFrame& frame, const CancellationToken& owner) {
    if (!owner.CanBeCanceled()) return;
    // The frame and the tasks it awaits, down to the innermost wait: all belong to the owner.
    std::vector<TaskFrame*> chain;
    for (TaskFrame* f = &frame; f && !f->owner.CanBeCanceled(); f = f->awaiting ? f->awaiting->frame : nullptr) {
        if (std::find(chain.begin(), chain.end(), f) != chain.end()) break;
        chain.push_back(f);
    }
    if (chain.empty()) return;
    for (auto* f : chain) f->owner = owner;
    if (owner.IsCancellationRequested()) {
        // The owner is gone already: the innermost frame ends, and with it every frame awaiting it.
        if (chain.back()->Suspended()) TaskCore::Abandon(*chain.back());
        return;
    }
    for (auto* f : chain)
        f->ownerCallback = owner.Register([f] {
            // A frame that runs at this moment is ended at its next wait instead.
            if (f->Suspended()) TaskCore::Abandon(*f);
        });
}

void BeginAwait(TaskFrame& waiter, const std::shared_ptr<TaskStateBase>& awaited) {
    if (waiter.owner.IsCancellationRequested() && TaskCore::Scheduler()) {
        TaskCore::Queue(waiter);  // its owner went while it ran: it ends on the next pass
        return;
    }
    waiter.awaiting = awaited;
    awaited->waiters.push_back(&waiter);
    if (awaited->frame) BindToOwner(*awaited->frame, waiter.owner);
}

void BeginWait(TaskFrame& frame, TaskWait* wait) { TaskCore::BeginWait(frame, wait); }

void RequireScheduler() {
    if (!TaskCore::Scheduler())
        throw std::logic_error("A task waited while no World exists: nothing would ever resume it");
}

std::coroutine_handle<> ResumeWaiters(TaskStateBase& state) {
    while (!state.waiters.empty()) {
        TaskFrame* w = state.waiters.front();
        state.waiters.erase(state.waiters.begin());
        w->awaiting.reset();
        if (w->owner.IsCancellationRequested()) {
            TaskCore::Abandon(*w);
            continue;
        }
        if (state.waiters.empty()) return w->handle;  // the last one takes over this thread
        w->handle.resume();
    }
    return std::noop_coroutine();
}

void LogUnobservedTaskFailure(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& ex) {
        Log::Error(std::string("Task failed: ") + ex.what());
    } catch (...) {
        Log::Error("Task failed with an unknown exception");
    }
}

}  // namespace detail

TaskScheduler::~TaskScheduler() {
    Clear();
    if (s_current == this) s_current = nullptr;
}

void TaskScheduler::Clear() {
    for (auto& e : _waits) e.frame->wait = nullptr;
    for (auto* f : _queued) f->queued = false;
    _waits.clear();
    _queued.clear();
    _due.clear();
}

void TaskScheduler::DestroyAllFrames() {
    // Destroying one frame can release others (its locals), so take them one at a time.
    while (!Frames().empty()) {
        auto* frame = *Frames().begin();
        Frames().erase(Frames().begin());
        frame->handle.destroy();
    }
}

void TaskScheduler::Tick() {
    // The frames put aside by the last pass go first, then the waits that are over, in order.
    _due = std::move(_queued);
    _queued.clear();
    const std::size_t n = _waits.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        auto e = _waits[i];
        if (e.frame->owner.IsCancellationRequested()) {
            _due.push_back(e.frame);
            continue;
        }
        if (e.wait->_token.IsCancellationRequested()) {
            e.wait->_cancelled = true;
            _due.push_back(e.frame);
            continue;
        }
        bool ready = false;
        try {
            ready = e.wait->Ready();
        } catch (...) {
            // A throwing condition fails its own task at the wait, not the frame.
            e.wait->_error = std::current_exception();
            ready = true;
        }
        if (ready) _due.push_back(e.frame);
        else _waits[kept++] = e;
    }
    _waits.erase(_waits.begin() + static_cast<std::ptrdiff_t>(kept), _waits.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i < _due.size(); ++i) {
        auto* f = std::exchange(_due[i], nullptr);
        if (!f) continue;  // ended meanwhile
        f->wait = nullptr;
        f->queued = false;
        detail::TaskCore::Resume(*f);
    }
    _due.clear();
}

Delay::Delay(int milliseconds, CancellationToken t)
    : TaskWaitAwaiter(std::move(t)),
      _ms(milliseconds),
      _due(Time::time() + milliseconds / 1000.0),
      _minFrame(Time::frameCount() + 1) {}

bool Delay::Ready() const { return Time::frameCount() >= _minFrame && Time::time() + kTimeEpsilon >= _due; }

YieldFrame::YieldFrame(CancellationToken t) : TaskWaitAwaiter(std::move(t)), _minFrame(Time::frameCount() + 1) {}

bool YieldFrame::Ready() const { return Time::frameCount() >= _minFrame; }

WaitUntilTask::WaitUntilTask(std::function<bool()> condition, CancellationToken t)
    : TaskWaitAwaiter(std::move(t)), _condition(std::move(condition)), _minFrame(Time::frameCount() + 1) {}

bool WaitUntilTask::Ready() const { return Time::frameCount() >= _minFrame && _condition(); }

}  // namespace engine
