#pragma once
// The event of a saved record. Records are values: a copy of a record (a loaded section, a reset) is a new
// record whose event has no subscribers yet, while the record itself keeps its subscribers for its whole life.
//
// A change of several records can be entered as one step (RecordEventsHold): while a hold is alive, every
// record event raised on the thread waits, and the step's listeners hear it only once the whole step is in.
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace progress {

// Holds the record events of one step of changes, so that the step is entered whole before anyone hears of
// it and no listener can stop it half-way. When the outermost hold of the thread ends, the held raises run
// in the order they were made, each to the handlers its event has then (an event whose record is gone is
// skipped). A handler that throws ends its own raise only (the engine's rule for an event): the failure is
// logged and the later raises still run; the step stays entered. A step adds and changes records; it
// removes none, since a held raise about a record keeps a reference to it.
//
//   {
//       progress::RecordEventsHold step;
//       progress.game.ChangeResource(data::GameResources::Coins, 10);  // onChangeResources waits
//       progress.player.AddExperience(25);                            // onLevelUp, onChangeExperience wait
//   }                                                                 // raised here, in that order
class RecordEventsHold {
public:
    RecordEventsHold();
    ~RecordEventsHold();
    RecordEventsHold(const RecordEventsHold&) = delete;
    RecordEventsHold& operator=(const RecordEventsHold&) = delete;

    // Whether a hold is alive on this thread.
    static bool IsHolding();
    // Keeps one raise until the outermost hold ends (RecordEvent calls it while a hold is alive).
    static void Hold(std::function<void()> raise);
};

template <class... Args>
class RecordEvent {
public:
    RecordEvent() = default;
    RecordEvent(const RecordEvent&) {}
    RecordEvent& operator=(const RecordEvent&) { return *this; }
    RecordEvent(RecordEvent&&) noexcept = default;
    RecordEvent& operator=(RecordEvent&&) noexcept = default;

    engine::EventView<Args...> View() { return engine::EventView<Args...>(Get()); }
    // Raises the event now, or, while a RecordEventsHold is alive, when the step ends. A held raise keeps
    // its arguments as the event takes them: values are copied, references stay references (saved lists
    // never move their records).
    template <class... A>
    void Raise(A&&... args) {
        if (!_event) return;
        if (!RecordEventsHold::IsHolding()) {
            _event->Invoke(std::forward<A>(args)...);
            return;
        }
        RecordEventsHold::Hold([event = std::weak_ptr<engine::Event<Args...>>(_event),
                                held = std::tuple<Args...>(std::forward<A>(args)...)]() mutable {
            if (auto alive = event.lock()) std::apply([&](auto&... a) { alive->Invoke(a...); }, held);
        });
    }

private:
    engine::Event<Args...>& Get() {
        if (!_event) _event = std::make_shared<engine::Event<Args...>>();
        return *_event;
    }
    std::shared_ptr<engine::Event<Args...>> _event;
};

}  // namespace progress
