#pragma once
// The layer number of a scene object, for the triggers that sort what enters them by layer. An object
// without one is on layer 0.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace framework {

class ObjectLayer : public engine::Behaviour {
public:
    int layer = 0;
    static int Of(const engine::GameObject* go) {
        auto* l = go ? go->GetComponent<ObjectLayer>() : nullptr;
        return l ? l->layer : 0;
    }
};

}  // namespace framework
