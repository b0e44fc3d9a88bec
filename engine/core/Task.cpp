#include "engine/core/Task.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::uint64_t CancellationToken::Register(std::function<void()> fn) const {
    if (!_state) return 0;
    if (_state->cancelled) {
        fn();
        return 0;
    }
    auto id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(fn));
    return id;
}

void CancellationToken::Unregister(std::uint64_t id) const {
    if (!_state) return;
    std::erase_if(_state->callbacks, [id](const auto& c) { return c.first == id; });
}

void CancellationTokenSource::Cancel() {
    if (_state->cancelled) return;
    _state->cancelled = true;
    auto callbacks = std::move(_state->callbacks);
    _state->callbacks.clear();
    for (auto& [id, fn] : callbacks) fn();
}

namespace {
std::unordered_set<void*>& Frames() {
    static std::unordered_set<void*> frames;
    return frames;
}
TaskScheduler& Fallback() {
    static TaskScheduler s;
    return s;
}
}  // namespace

TaskScheduler::~TaskScheduler() {
    _waits.clear();
    if (s_current == this) s_current = nullptr;
}

TaskScheduler& TaskScheduler::Current() { return s_current ? *s_current : Fallback(); }

void TaskScheduler::RegisterFrame(void* address) { Frames().insert(address); }
void TaskScheduler::UnregisterFrame(void* address) { Frames().erase(address); }

void TaskScheduler::DestroyAllFrames() {
    // Destroying one frame can release others (its locals), so take them one at a time.
    while (!Frames().empty()) {
        void* address = *Frames().begin();
        Frames().erase(Frames().begin());
        std::coroutine_handle<>::from_address(address).destroy();
    }
}

void TaskScheduler::Tick() {
    const std::size_t n = _waits.size();
    std::vector<std::coroutine_handle<>> due;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        auto e = _waits[i];
        if (e.wait->token.IsCancellationRequested()) {
            e.wait->cancelled = true;
            due.push_back(e.handle);
            continue;
        }
        bool ready = false;
        try {
            ready = e.wait->Ready();
        } catch (...) {
            // A throwing condition fails its own task at the wait, not the frame.
            e.wait->error = std::current_exception();
            ready = true;
        }
        if (ready) due.push_back(e.handle);
        else _waits[kept++] = e;
    }
    _waits.erase(_waits.begin() + static_cast<std::ptrdiff_t>(kept), _waits.begin() + static_cast<std::ptrdiff_t>(n));
    for (auto h : due) h.resume();
}

void detail::LogUnobservedTaskFailure(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& ex) {
        Log::Error(std::string("Task failed: ") + ex.what());
    } catch (...) {
        Log::Error("Task failed with an unknown exception");
    }
}

Delay::Delay(int milliseconds, CancellationToken t)
    : _ms(milliseconds), _due(Time::time() + milliseconds / 1000.0), _minFrame(Time::frameCount() + 1) {
    token = std::move(t);
}

bool Delay::Ready() const { return Time::frameCount() >= _minFrame && Time::time() + kTimeEpsilon >= _due; }

YieldFrame::YieldFrame(CancellationToken t) : _minFrame(Time::frameCount() + 1) { token = std::move(t); }

bool YieldFrame::Ready() const { return Time::frameCount() >= _minFrame; }

WaitUntilTask::WaitUntilTask(std::function<bool()> condition, CancellationToken t)
    : _condition(std::move(condition)), _minFrame(Time::frameCount() + 1) {
    token = std::move(t);
}

bool WaitUntilTask::Ready() const { return Time::frameCount() >= _minFrame && _condition(); }

}  // namespace engine
