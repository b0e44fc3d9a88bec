#include "engine/core/DelayedActions.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

int DelayedActions::Add(Object* owner, float seconds, std::function<void()> action, bool realtime) {
    const int id = _nextId++;
    const double base = realtime ? Time::realtimeSinceStartup() : Time::time();
    _waiting.push_back({id, Ref<Object>(owner), owner != nullptr, realtime, base + seconds, Time::frameCount() + 1,
                        std::move(action)});
    return id;
}

void DelayedActions::Cancel(int id) {
    std::erase_if(_waiting, [id](const Entry& e) { return e.id == id; });
    // An earlier action of this pass may cancel one that is already due: it must not run either.
    for (auto& e : _running)
        if (e.id == id) e.cancelled = true;
}

bool DelayedActions::OwnerGone(const Entry& e) {
    if (!e.bound) return false;
    Object* owner = e.owner.TryGet();
    return !owner || owner->IsDying();
}

void DelayedActions::Tick() {
    if (_waiting.empty()) return;
    const std::int64_t frame = Time::frameCount();
    _running.clear();
    std::erase_if(_waiting, [&](Entry& e) {
        if (OwnerGone(e)) return true;  // the owner is gone: drop it
        if (frame < e.minFrame) return false;
        const double now = e.realtime ? Time::realtimeSinceStartup() : Time::time();
        if (now + kTimeEpsilon < e.due) return false;
        _running.push_back(std::move(e));
        return true;
    });
    // By index: an action may cancel a later one of this pass, or add new ones (which wait for a later frame).
    for (std::size_t i = 0; i < _running.size(); ++i) {
        if (_running[i].cancelled || OwnerGone(_running[i])) continue;  // cancelled, or destroyed by an earlier one
        auto action = std::move(_running[i].action);
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a delayed action: ") + e.what());
        }
    }
    _running.clear();
}

void DelayedActions::Clear() {
    _waiting.clear();
    _running.clear();
}

}  // namespace engine
