/*
 * Builds the world-space circle for the overlap test: radius 0.5 at scale (2, 3) becomes 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

Collider2D::Shape CircleCollider2D::WorldShape() const {
    const Vector2 s = Scale();
    Shape shape;
    shape.circle = true;
    shape.center = WorldCenter();
    shape.radius = _radius * std::max(s.x, s.y);
    return shape;
}

}  // namespace engine
