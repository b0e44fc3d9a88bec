#pragma once
// Event<Args...>: a multicast callback raised synchronously in subscription order.
//  - A raise works on a snapshot of the subscribers taken when it starts: handlers added during the raise
//    wait for the next one; handlers removed during the raise are not called any more.
//  - Subscribing a handler returns a token ([[nodiscard]]): keep it to remove the handler, hand it to
//    Behaviour::Own or a ScopedSubscription, or drop it with (void) where the subscription is meant to last
//    as long as the event. A handler subscribed as (object, member function) can also be removed by that
//    identity. Removing a handler that is not subscribed does nothing.
//  - A class that raises an event keeps it private (protected where subclasses raise it) and gives out a
//    subscribe-only EventView (EventView.h).
//  - An exception in a handler propagates to the code that raised the event; later handlers do not run.
//  - A handler that destroys the event ends the raise.
//  - ScopedSubscription removes its handler when it dies, so an owner can never be called after it is gone.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class EventToken {
public:
    EventToken() = default;
    EventToken(std::weak_ptr<void> impl, std::uint64_t id, void (*remove)(void*, std::uint64_t))
        : _impl(std::move(impl)), _id(id), _remove(remove) {}
    // Removes the handler; safe when the event or the handler is already gone.
    void Remove() {
        if (auto p = _impl.lock()) _remove(p.get(), _id);
        _impl.reset();
    }
    bool IsEmpty() const { return _impl.expired(); }

private:
    std::weak_ptr<void> _impl;
    std::uint64_t _id = 0;
    void (*_remove)(void*, std::uint64_t) = nullptr;
};

class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(EventToken t) : _token(std::move(t)) {}
    ScopedSubscription(ScopedSubscription&& o) noexcept : _token(std::move(o._token)) { o._token = {}; }
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
        if (this != &o) {
            _token.Remove();
            _token = std::move(o._token);
            o._token = {};
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { _token.Remove(); }
    void Reset() { _token.Remove(); }

private:
    EventToken _token;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The subscriber list is made on the first subscription: most events of an object are never listened to.
    Event() = default;
    // A handler that destroys the event ends the raise: the handlers after it are not called.
    ~Event() { Clear(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] EventToken Subscribe(Handler handler) { return Add(std::move(handler), {}); }
    [[nodiscard]] EventToken operator+=(Handler handler) { return Subscribe(std::move(handler)); }

    // Subscribes obj->method, removable later by the same pair.
    template <class T>
    EventToken Subscribe(T* obj, void (T::*method)(Args...)) {
        return Add([obj, method](Args... a) { (obj->*method)(std::forward<Args>(a)...); }, Identity::Of(obj, method));
    }
    // Removes the most recently added subscription of obj->method, if any.
    template <class T>
    void Unsubscribe(T* obj, void (T::*method)(Args...)) {
        if (!_impl) return;
        auto id = Identity::Of(obj, method);
        auto& s = _impl->slots;
        for (auto it = s.rbegin(); it != s.rend(); ++it) {
            if ((*it)->identity == id) {
                (*it)->active = false;
                s.erase(std::next(it).base());
                return;
            }
        }
    }
    void Unsubscribe(EventToken& token) { token.Remove(); }

    void Invoke(Args... args) const {
        if (!_impl || _impl->slots.empty()) return;
        auto snapshot = _impl->slots;
        for (auto& slot : snapshot)
            if (slot->active) slot->handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    void Clear() {
        if (!_impl) return;
        for (auto& s : _impl->slots) s->active = false;
        _impl->slots.clear();
    }
    std::size_t Count() const { return _impl ? _impl->slots.size() : 0; }
    bool Empty() const { return !_impl || _impl->slots.empty(); }

private:
    struct Identity {
        const void* object = nullptr;
        unsigned char method[sizeof(void (Identity::*)())] = {};
        bool valid = false;
        template <class T, class M>
        static Identity Of(T* obj, M m) {
            static_assert(sizeof(M) <= sizeof(method));
            Identity id;
            id.object = obj;
            id.valid = true;
            std::memcpy(id.method, &m, sizeof(M));
            return id;
        }
        bool operator==(const Identity& o) const {
            return valid && o.valid && object == o.object && std::memcmp(method, o.method, sizeof(method)) == 0;
        }
    };
    struct Slot {
        Handler handler;
        Identity identity;
        std::uint64_t id;
        bool active = true;
    };
    struct Impl {
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t nextId = 1;
    };

    EventToken Add(Handler h, Identity identity) {
        if (!_impl) _impl = std::make_shared<Impl>();
        auto slot = std::make_shared<Slot>(Slot{std::move(h), identity, _impl->nextId++});
        _impl->slots.push_back(slot);
        return EventToken(std::static_pointer_cast<void>(_impl), slot->id, &RemoveById);
    }
    static void RemoveById(void* p, std::uint64_t id) {
        auto* impl = static_cast<Impl*>(p);
        auto& s = impl->slots;
        for (auto it = s.begin(); it != s.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->active = false;
                s.erase(it);
                return;
            }
        }
    }

    std::shared_ptr<Impl> _impl;
};

}  // namespace engine
