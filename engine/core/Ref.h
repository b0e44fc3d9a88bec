#pragma once
// Ref<T>: the one way to hold another scene object or component, or an interface that one of them
// implements. It tests false once its target has been destroyed, and access through a dead Ref throws
// DeadReferenceError instead of touching freed memory.
//  - T is an engine object type, or an interface (a class with virtual functions) that engine objects
//    implement: a Ref<I> finds its object's life token through a dynamic_cast to engine::Object, and a
//    pointer to anything that is not an engine object is refused (std::invalid_argument).
//  - Ref<Derived> converts to Ref<Base> and to Ref<I> for an interface it implements; the other way, and
//    between unrelated types, As<U>() casts (empty when the target is gone or is not a U).
//  - Equality follows liveness ("destroyed equals none"): a dead or empty Ref equals nullptr and every
//    other dead or empty Ref; two live Refs are equal when they hold the same object, through whichever of
//    its types; a Ref compared with a raw pointer compares its target while it lives (so a dead Ref equals
//    only a null pointer).
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/CachedCast.h"
#include "engine/core/Object.h"

namespace engine {

class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
std::string ShortTypeName(const std::type_info& type);
}

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        _life = LifeOf(target);
        _target = target;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _life(other._life), _target(other.TryGet()) {}

    explicit operator bool() const { return _life && _life->alive; }
    bool IsAlive() const { return static_cast<bool>(*this); }

    T* Get() const {
        if (!*this)
            throw DeadReferenceError(_life ? "Access to a destroyed object"
                                           : "Access through an empty reference");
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

    // Dead and empty Refs are all equal; live ones are equal when they hold the same object.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return LiveToken() == o.LiveToken();
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* p) const { return TryGet() == p; }

    template <class U>
    Ref<U> As() const {
        Ref<U> r;
        if (auto* p = CachedCast<U*>(TryGet())) {
            r._life = _life;
            r._target = p;
        }
        return r;
    }

private:
    template <class U>
    friend class Ref;

    static std::shared_ptr<LifeToken> LifeOf(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(target)->LifeTokenPtr();
        } else {
            static_assert(std::is_polymorphic_v<T>,
                          "Ref<T>: T must be an engine object type or an interface (a class with virtual "
                          "functions) that engine objects implement");
            const auto* object = CachedCast<const Object*>(target);
            if (!object)
                throw std::invalid_argument("Ref<" + detail::ShortTypeName(typeid(T)) +
                                            "> needs an engine object, not a " +
                                            detail::ShortTypeName(typeid(*target)));
            return object->LifeTokenPtr();
        }
    }
    // The life token while the target lives, else nullptr: the identity that equality compares.
    const LifeToken* LiveToken() const { return *this ? _life.get() : nullptr; }

    std::shared_ptr<LifeToken> _life;
    T* _target = nullptr;
};

}  // namespace engine
