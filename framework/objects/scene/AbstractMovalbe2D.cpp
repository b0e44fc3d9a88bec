/*
 * Supplies the stateless step and axis arithmetic for 2D movers.
 */
#include "framework/objects/scene/AbstractMovalbe2D.h"

#include <cmath>

namespace framework {

engine::Vector2 AbstractMovalbe2D::StepToward(engine::Vector2 from, engine::Vector2 to, float speed) {
    const engine::Vector2 d = to - from;
    const float distance = d.Magnitude();
    // The zero test matters for a negative speed, where the first test fails and the division
    // would be by zero.
    if (distance <= speed || distance == 0) return to;
    return from + d / distance * speed;
}

engine::Vector2 AbstractMovalbe2D::RightAxis(float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

engine::Vector2 AbstractMovalbe2D::UpAxis(float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    // Right axis turned by 90 degrees: (0, 1) at 0.
    return {-std::sin(r), std::cos(r)};
}

}  // namespace framework
