#pragma once
// The owner a piece of timed work is bound to: the work runs only while the owner lives and is not being
// destroyed. A guard made from no owner binds to nothing and always allows the work (static services).
// Work on an object of its own (a tween of a group or a transform) is bound to that object as well: it runs
// only while both live.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace framework {

class OwnerGuard {
public:
    OwnerGuard() = default;
    explicit OwnerGuard(engine::Object* owner) : _owner(owner) {}
    OwnerGuard(engine::Object* owner, engine::Object* target) : _owner(owner), _target(target) {}

    bool Alive() const { return _owner.Alive() && _target.Alive(); }
    bool IsBound() const { return _owner.bound || _target.bound; }

private:
    struct Binding {
        Binding() = default;
        explicit Binding(engine::Object* o) : object(o), bound(o != nullptr) {}
        bool Alive() const {
            if (!bound) return true;
            engine::Object* o = object.TryGet();
            return o && !o->IsDying();
        }
        engine::Ref<engine::Object> object;
        bool bound = false;
    };
    Binding _owner, _target;
};

}  // namespace framework
