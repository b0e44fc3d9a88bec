/*
 * Builds the world-space box for the overlap test, halving the scaled size to get half extents.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

Collider2D::Shape BoxCollider2D::WorldShape() const {
    const Vector2 s = Scale();
    Shape shape;
    shape.circle = false;
    shape.center = WorldCenter();
    shape.halfSize = {_size.x * s.x / 2, _size.y * s.y / 2};
    return shape;
}

}  // namespace engine
