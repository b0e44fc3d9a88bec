/*
 * Applies moves to the object's own transform: Translate adds a delta in the plane and leaves z
 * alone, and MoveToward places the object at the stepped point with z 0.
 */
#include "framework/objects/scene/TransformMovable2D.h"

#include "engine/core/Transform.h"

namespace framework {

void TransformMovable2D::Translate(engine::Vector2 delta) {
    const engine::Vector3 p = transform()->position();
    transform()->SetPosition({p.x + delta.x, p.y + delta.y, p.z});
}

void TransformMovable2D::MoveToward(engine::Vector2 target, float speed) {
    const engine::Vector2 next = StepToward(Position(), target, speed);
    transform()->SetPosition({next.x, next.y, 0});
}

}  // namespace framework
