#pragma once
// A spinning image: its rectangle turns by rotateDirection degrees every frame (not scaled by time). The
// UI is flat, so only the turn about the screen's z axis is drawn; the x and y parts of the designer's
// Euler rotation have no effect.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace framework {

class RotatorUI : public engine::Behaviour {
public:
    engine::Vector3 rotateDirection{0, 1, 0};
    void Update() override {
        transform()->SetLocalRotation(transform()->localRotation() + rotateDirection.z);
    }
};

}  // namespace framework
