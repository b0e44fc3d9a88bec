#pragma once
// Actions that run once, when a time is reached, while the object they are bound to lives
// (World::InvokeDelayed). The world ticks them at step 5 of the frame, after the coroutines.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class DelayedActions {
public:
    // Runs `action` after `seconds` (game time, or real time when `realtime`), not before the next frame,
    // and only while `owner` lives: a dead or dying owner drops it. A null owner binds it to nothing.
    // Returns an id for Cancel.
    int Add(Object* owner, float seconds, std::function<void()> action, bool realtime);
    // A cancelled action never runs, also when it is already due in the running pass.
    void Cancel(int id);
    // Runs the actions due now, in the order they were added; an exception is logged.
    void Tick();
    // The actions still waiting.
    std::size_t Count() const { return _waiting.size(); }
    void Clear();

private:
    struct Entry {
        int id;
        Ref<Object> owner;
        bool bound;
        bool realtime;
        double due;
        std::int64_t minFrame;
        std::function<void()> action;
        bool cancelled = false;
    };
    static bool OwnerGone(const Entry& e);

    std::vector<Entry> _waiting;
    std::vector<Entry> _running;  // the actions of the pass that is running
    int _nextId = 1;
};

}  // namespace engine
