#pragma once
// A circle collider: a radius around the object's position plus the offset, grown by the larger of the
// object's x and y scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius < 0 ? 0 : radius; }

protected:
    Shape WorldShape() const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
