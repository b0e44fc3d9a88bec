#pragma once
// A designer-set reference to a part of an object, read as an interface of that object: the lookup runs
// once and is kept while the part lives.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace framework {

template <class T>
class ComponentWithInterface {
public:
    ComponentWithInterface() = default;
    explicit ComponentWithInterface(engine::Component* component) : _component(component) {}

    void SetComponent(engine::Component* component) {
        _component = engine::Ref<engine::Component>(component);
        _found.Reset();
    }
    // The object's part of type T, or none.
    T* Interface() {
        if (auto* found = _found.TryGet()) return found;
        engine::Component* c = _component.TryGet();
        T* t = c ? c->gameObject()->GetComponent<T>() : nullptr;
        _found = engine::Ref<T>(t);
        return t;
    }

private:
    engine::Ref<engine::Component> _component;
    engine::Ref<T> _found;  // the part found, watched so that the cache never dangles
};

}  // namespace framework
