#pragma once
// A lazy singleton cloned from the resource object (registered template) named after the type, renamed
// "_" + the type name and kept across scene loads. A missing resource is the engine's error for cloning
// nothing; the slot stays empty and the next read tries again.
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Record.h"
#include "engine/core/World.h"
#include "framework/objects/SingletonSlot.h"

namespace framework {

template <class T>
class DontDestroyOnLoadInstanceFromResource : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* t = Slot::Alive()) return t;
        const std::string& name = engine::ShortTypeName<T>();
        engine::GameObject* clone = engine::Instantiate(name);
        T* part = clone->GetComponent<T>();
        if (!part) {
            engine::Destroy(clone);
            throw std::logic_error("The resource object " + name + " has no " + name + " on it");
        }
        clone->SetName(Slot::ObjectName());
        engine::DontDestroyOnLoad(clone);
        Slot::Store(part);
        return part;
    }
    static bool HasInstance() { return Slot::Alive() != nullptr; }

private:
    using Slot = detail::SingletonSlot<T>;
};

}  // namespace framework
