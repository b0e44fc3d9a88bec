#pragma once
// A lazy singleton behaviour that belongs to the current scene: made on the first read of Instance on an
// object named "_" + the type name, gone with its scene, and made anew by the next read after that.
#include "engine/core/Behaviour.h"
#include "framework/objects/SingletonSlot.h"

namespace framework {

template <class T>
class GameObjectInstance : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* t = Slot::Alive()) return t;
        return Slot::MakeOnNewObject();
    }
    static bool HasInstance() { return Slot::Alive() != nullptr; }

private:
    using Slot = detail::SingletonSlot<T>;
};

}  // namespace framework
