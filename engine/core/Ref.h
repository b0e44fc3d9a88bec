#pragma once
// Ref<T>: the one way to hold another scene object or component. It tests false once its target has
// been destroyed, and access through a dead Ref throws DeadReferenceError instead of touching freed memory.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _life = static_cast<const Object*>(target)->LifeTokenPtr();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _life(other._life), _target(other._target) {}

    explicit operator bool() const { return _life && _life->alive; }
    bool IsAlive() const { return static_cast<bool>(*this); }

    T* Get() const {
        if (!*this) throw DeadReferenceError(_target ? "Access to a destroyed object" : "Access through an empty reference");
        return _target;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // The target or nullptr when it is gone; for "is it still there" code paths.
    T* TryGet() const { return *this ? _target : nullptr; }

    void Reset() {
        _life.reset();
        _target = nullptr;
    }

    // Identity, valid even after the target died (compares the slot, never dereferences).
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(_life.get()) == static_cast<const void*>(o._life.get());
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* p) const { return TryGet() == p; }

    template <class U>
    Ref<U> As() const {
        Ref<U> r;
        if (auto* p = dynamic_cast<U*>(TryGet())) r = Ref<U>(p);
        return r;
    }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<LifeToken> _life;
    T* _target = nullptr;
};

}  // namespace engine
