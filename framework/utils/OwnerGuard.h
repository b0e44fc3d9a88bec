#pragma once
// The owner a piece of timed work is bound to: the work runs only while the owner lives and is not being
// destroyed. A guard made from no owner binds to nothing and always allows the work (static services).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace framework {

class OwnerGuard {
public:
    OwnerGuard() = default;
    explicit OwnerGuard(engine::Object* owner) : _owner(owner), _bound(owner != nullptr) {}

    bool Alive() const {
        if (!_bound) return true;
        engine::Object* o = _owner.TryGet();
        return o && !o->IsDying();
    }
    bool IsBound() const { return _bound; }

private:
    engine::Ref<engine::Object> _owner;
    bool _bound = false;
};

}  // namespace framework
