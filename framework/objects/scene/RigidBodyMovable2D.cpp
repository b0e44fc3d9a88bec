/*
 * Adds dir times speed to the current velocity, so repeated calls accumulate.
 */
#include "framework/objects/scene/RigidBodyMovable2D.h"

namespace framework {

void RigidBodyMovable2D::MoveDirection(engine::Vector2 dir, float speed) {
    _rigidbody->SetVelocity(_rigidbody->velocity() + dir * speed);
}

}  // namespace framework
