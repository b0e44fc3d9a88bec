/*
 * Writes the rectangle's new position after a move. Translate keeps the rectangle's z, while
 * MoveToward sets it to 0.
 */
#include "framework/objects/scene/RectTransformMovable.h"

namespace framework {

void RectTransformMovable::Translate(engine::Vector2 delta) {
    const engine::Vector3 p = Rect()->position();
    Rect()->SetPosition({p.x + delta.x, p.y + delta.y, p.z});
}

void RectTransformMovable::MoveToward(engine::Vector2 target, float speed) {
    const engine::Vector2 next = StepToward(Position(), target, speed);
    Rect()->SetPosition({next.x, next.y, 0});
}

}  // namespace framework
