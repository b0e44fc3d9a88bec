/*
 * Places colliders in the world, tests two of them for overlap, and registers them with the
 * physics while they are enabled. Overlap asks each subclass for its Shape, which is built afresh
 * from the transform, so a moved object needs no update call.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

Vector2 Collider2D::Scale() const {
    const Vector3 s = transform()->lossyScale();
    // Mirrored objects have negative scale; the absolute value keeps radii and half sizes from
    // turning negative.
    return {std::fabs(s.x), std::fabs(s.y)};
}

Vector2 Collider2D::WorldCenter() const {
    const Vector3 p = transform()->position();
    const Vector2 s = Scale();
    return {p.x + _offset.x * s.x, p.y + _offset.y * s.y};
}

bool Collider2D::Overlap(const Collider2D& a, const Collider2D& b) {
    const Shape sa = a.WorldShape();
    const Shape sb = b.WorldShape();
    if (sa.circle && sb.circle) {
        const float r = sa.radius + sb.radius;
        return (sa.center - sb.center).SqrMagnitude() < r * r;
    }
    if (!sa.circle && !sb.circle) {
        return std::fabs(sa.center.x - sb.center.x) < sa.halfSize.x + sb.halfSize.x &&
               std::fabs(sa.center.y - sb.center.y) < sa.halfSize.y + sb.halfSize.y;
    }
    const Shape& circle = sa.circle ? sa : sb;
    const Shape& box = sa.circle ? sb : sa;
    const Vector2 d = circle.center - box.center;
    // This is the box point nearest the circle's centre, relative to the box. For half size (1, 1)
    // and d (3, 0.5) it is (1, 0.5), so the radius must exceed 2. A centre inside the box gives
    // distance 0.
    const Vector2 nearest{Mathf::Clamp(d.x, -box.halfSize.x, box.halfSize.x),
                          Mathf::Clamp(d.y, -box.halfSize.y, box.halfSize.y)};
    return (d - nearest).SqrMagnitude() < circle.radius * circle.radius;
}

void Collider2D::OnEnable() { Physics2DSystem::Of(World::Current()).Add(this); }

void Collider2D::OnDisable() {
    if (!World::HasCurrent()) return;
    // Looks the system up without Of, which would create one just to remove from it.
    if (auto* s = World::Current().GetSystem<Physics2DSystem>()) s->Remove(this);
}

}  // namespace engine
