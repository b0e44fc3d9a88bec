#pragma once
// Internals of engine::Task, shared by every result type: a task's state, its frame, and how frames are tied
// to an owner. Scripts use Task.h; nothing here is part of the engine's API.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/CancellationToken.h"

namespace engine {
class TaskWait;
}

namespace engine::detail {

struct TaskFrame;

// What the Task objects of one task share with its frame; outlives the frame.
struct TaskStateBase {
    bool done = false;
    bool observed = false;
    std::exception_ptr error;
    std::vector<TaskFrame*> waiters;  // the task frames awaiting this task, in the order they began
    TaskFrame* frame = nullptr;       // the task's frame until it ends

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();  // logs a failure that nobody observed
};

// The part of every task promise that the scheduler and owners work with. A suspended frame is in exactly
// one place: a scheduler wait, the waiters of the task it awaits, or the scheduler's queue for the next pass.
struct TaskFrame {
    std::coroutine_handle<> handle;
    std::shared_ptr<TaskStateBase> state;
    CancellationToken owner;  // the owner's destroy token: once cancelled, the frame is never resumed
    std::uint64_t ownerCallback = 0;
    std::shared_ptr<TaskStateBase> awaiting;  // the task this frame waits for
    TaskWait* wait = nullptr;                 // the scheduler wait this frame is in
    bool queued = false;                      // in the scheduler's queue for the next pass

    explicit TaskFrame(std::shared_ptr<TaskStateBase> s);
    TaskFrame(const TaskFrame&) = delete;
    TaskFrame& operator=(const TaskFrame&) = delete;
    ~TaskFrame();
    bool Suspended() const { return wait || awaiting || queued; }
};

// Binds a task's frame, and the frames of the tasks it awaits, to an owner's destroy token.
void BindToOwner(TaskFrame& frame, const CancellationToken& owner);
// `waiter` suspends until `awaited` ends; an owned waiter binds the awaited task to its owner.
void BeginAwait(TaskFrame& waiter, const std::shared_ptr<TaskStateBase>& awaited);
// `frame` suspends on a wait of the current scheduler.
void BeginWait(TaskFrame& frame, TaskWait* wait);
// Throws when no world runs a task scheduler: the wait would never end.
void RequireScheduler();
// At a task's end: resumes every waiter in order, the last by returning its handle (for symmetric transfer).
std::coroutine_handle<> ResumeWaiters(TaskStateBase& state);
void LogUnobservedTaskFailure(const std::exception_ptr& e);

}  // namespace engine::detail
