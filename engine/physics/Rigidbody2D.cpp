/*
 * Advances one body per fixed step by writing to its object's transform; the position is not
 * stored here but read back from there. Enabling the body adds it to the current world's physics
 * system, and disabling removes it.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2DSystem.h"

namespace engine {

Vector2 Rigidbody2D::position() const {
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 p) {
    const Vector3 now = transform()->position();
    transform()->SetPosition({p.x, p.y, now.z});
}

void Rigidbody2D::Step(float dt, Vector2 gravity) {
    // Dropping the target here keeps it from moving the body later, should its type change.
    if (_bodyType == RigidbodyType2D::Static) {
        _moveTarget.reset();
        return;
    }
    // A pending target replaces the whole step: gravity and drag are skipped too, and the velocity
    // stays as it was.
    if (_moveTarget) {
        SetPosition(*_moveTarget);
        _moveTarget.reset();
        return;
    }
    if (_bodyType == RigidbodyType2D::Dynamic) {
        _velocity += gravity * (_gravityScale * dt);
        // Dividing by 1 + drag * dt slows the body without ever reversing it: drag 2 with dt 0.5
        // halves the velocity.
        if (_drag > 0) _velocity = _velocity * (1.f / (1.f + _drag * dt));
    }
    if (_velocity.x != 0 || _velocity.y != 0) SetPosition(position() + _velocity * dt);
}

void Rigidbody2D::OnEnable() { Physics2DSystem::Of(World::Current()).Add(this); }

void Rigidbody2D::OnDisable() {
    if (!World::HasCurrent()) return;
    if (auto* s = World::Current().GetSystem<Physics2DSystem>()) s->Remove(this);
}

}  // namespace engine
