#pragma once
// The event of a saved record. Records are values: a copy of a record (a loaded section, a reset) is a new
// record whose event has no subscribers yet, while the record itself keeps its subscribers for its whole life.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace progress {

template <class... Args>
class RecordEvent {
public:
    RecordEvent() = default;
    RecordEvent(const RecordEvent&) {}
    RecordEvent& operator=(const RecordEvent&) { return *this; }
    RecordEvent(RecordEvent&&) noexcept = default;
    RecordEvent& operator=(RecordEvent&&) noexcept = default;

    engine::EventView<Args...> View() { return engine::EventView<Args...>(Get()); }
    template <class... A>
    void Raise(A&&... args) {
        if (_event) _event->Invoke(std::forward<A>(args)...);
    }

private:
    engine::Event<Args...>& Get() {
        if (!_event) _event = std::make_unique<engine::Event<Args...>>();
        return *_event;
    }
    std::unique_ptr<engine::Event<Args...>> _event;
};

}  // namespace progress
