#pragma once
// Internals of engine::Coroutine: what the scheduler keeps of a running coroutine. Scripts use Coroutine.h;
// nothing here is part of the engine's API.
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine::detail {

// What a suspended coroutine waits for.
struct CoroutineWait {
    enum class Kind : std::uint8_t { Frames, GameTime, RealTime, Until, While, Child };
    Kind kind = Kind::Frames;
    std::int64_t minFrame = 0;
    double until = 0;
    std::function<bool()> condition;
};

struct CoroutineState {
    Coroutine::Frame frame;
    Behaviour* owner = nullptr;  // valid while running: an owner's death stops its coroutines first
    // Set for a coroutine bound to another object as well: it ends, unstepped, once that object is gone.
    bool bound = false;
    Ref<Object> boundTo;
    CoroutineWait wait;
    std::vector<CoroutineState*> waiters;  // the coroutines waiting for this one to end
    CoroutineState* waitingOn = nullptr;  // the coroutine this one waits for
    CoroutineState* nestedIn = nullptr;   // set for a nested step: stopped with this parent
    std::vector<CoroutineState*> nested;  // this coroutine's running nested steps
    bool running = false;
    bool stopped = false;
    bool finished = false;
    bool immediate = false;  // run to its end inside one call (RunToEnd): its waits are passed at once
    std::exception_ptr error;  // a nested step's exception, for its parent to rethrow

    bool BoundGone() const { return bound && (!boundTo || boundTo->IsDying()); }
};

}  // namespace engine::detail
