#pragma once
// Something that steps in the 2D plane by direction, forwards, or towards a point.
#include "engine/core/Math.h"

namespace framework {

class IMovable2D {
public:
    virtual ~IMovable2D() = default;
    virtual void MoveDirection(engine::Vector2 dir, float speed) = 0;
    virtual void MoveForward(float speed) = 0;
    virtual void MoveToward(engine::Vector2 targetPosiion, float speed) = 0;
};

}  // namespace framework
