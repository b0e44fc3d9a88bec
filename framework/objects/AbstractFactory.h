#pragma once
// Makes items from object templates chosen by an enum value; a concrete factory names the template.
#include <stdexcept>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace framework {

template <class TType, class TItem>
class AbstractFactory : public engine::Behaviour {
public:
    // The registered template of a kind.
    virtual std::string GetPrefab(TType type) = 0;

    // A clone at the scene root.
    TItem* Instantiate(TType type) {
        const std::string prefab = GetPrefab(type);
        engine::GameObject* clone = engine::Instantiate(prefab);
        TItem* item = clone->GetComponent<TItem>();
        if (!item) {
            engine::Destroy(clone);
            throw std::logic_error("AbstractFactory: the template " + prefab + " has no item on it");
        }
        return item;
    }
};

}  // namespace framework
