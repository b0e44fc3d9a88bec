#pragma once
// The one-instance slot behind the lazy singletons: it holds the instance weakly, so that a destroyed
// instance (or one being destroyed) reads as none and the next read makes a new one. The slot itself is
// never destroyed, so an object kept in a static elsewhere may still ask for the instance while the
// program's statics are torn down at exit (it reads as none).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "engine/core/Ref.h"

namespace framework::detail {

template <class T>
class SingletonSlot {
public:
    static T* Alive() {
        T* t = Held().TryGet();
        return t && !t->IsDestroyPending() ? t : nullptr;
    }
    static void Store(T* t) { Held() = engine::Ref<T>(t); }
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
    static engine::Ref<T>& Held() {
        static auto* instance = new engine::Ref<T>();
        return *instance;
    }
};

}  // namespace framework::detail
