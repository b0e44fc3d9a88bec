#pragma once
// A lazy singleton behaviour whose object, named "_" + the type name, survives scene loads. It is made on
// the first read of Instance, and again only after its object has been destroyed.
//
//   class GameFuncs : public DontDestroyOnLoadInstance<GameFuncs> { ... };
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "framework/objects/SingletonSlot.h"

namespace framework {

template <class T>
class DontDestroyOnLoadInstance : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* t = Slot::Alive()) return t;
        T* t = Slot::MakeOnNewObject();
        engine::DontDestroyOnLoad(t->gameObject());
        return t;
    }
    static bool HasInstance() { return Slot::Alive() != nullptr; }

private:
    using Slot = detail::SingletonSlot<T>;
};

}  // namespace framework
