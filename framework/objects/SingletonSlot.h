#pragma once
// The one-instance slot behind the lazy singletons: it holds the instance weakly, so that a destroyed
// instance (or one being destroyed) reads as none and the next read makes a new one.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "engine/core/Ref.h"

namespace framework::detail {

template <class T>
class SingletonSlot {
public:
    static T* Alive() {
        T* t = _instance.TryGet();
        return t && !t->IsDestroyPending() ? t : nullptr;
    }
    static void Store(T* t) { _instance = engine::Ref<T>(t); }
    // "_" + the type's short name ("_GameFuncs").
    static std::string ObjectName() { return "_" + engine::ShortTypeName<T>(); }
    // A new object named for T carrying a new T.
    static T* MakeOnNewObject() {
        auto* go = engine::GameObject::Create(ObjectName());
        T* part = go->AddComponent<T>();
        Store(part);
        return part;
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace framework::detail
