#pragma once
// The subscribe-only face of an event, for read-only views: a reader can listen and stop listening (by
// token or by (object, member) identity) but never raise it. A class that raises an event keeps the event
// `onX` private and gives out `EventView<...> OnX() { return EventView<...>(onX); }`.
#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class EventView {
public:
    explicit EventView(Event<Args...>& event) : _event(&event) {}
    [[nodiscard]] EventToken Subscribe(typename Event<Args...>::Handler handler) {
        return _event->Subscribe(std::move(handler));
    }
    [[nodiscard]] EventToken operator+=(typename Event<Args...>::Handler handler) {
        return _event->Subscribe(std::move(handler));
    }
    template <class T>
    EventToken Subscribe(T* obj, void (T::*method)(Args...)) {
        return _event->Subscribe(obj, method);
    }
    template <class T>
    void Unsubscribe(T* obj, void (T::*method)(Args...)) {
        _event->Unsubscribe(obj, method);
    }
    void Unsubscribe(EventToken& token) { _event->Unsubscribe(token); }
    // How many handlers listen.
    std::size_t Count() const { return _event->Count(); }

private:
    Event<Args...>* _event;
};

}  // namespace engine
