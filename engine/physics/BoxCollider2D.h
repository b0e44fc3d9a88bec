#pragma once
// A box collider: an axis-aligned rectangle of a size centred on the object's position plus the offset,
// grown by the object's scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size) { _size = {size.x < 0 ? 0 : size.x, size.y < 0 ? 0 : size.y}; }

protected:
    Shape WorldShape() const override;

private:
    Vector2 _size{1, 1};
};

}  // namespace engine
