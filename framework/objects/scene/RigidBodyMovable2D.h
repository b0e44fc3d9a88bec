#pragma once
// Moves a 2D rigid body: a direction adds to its velocity; forwards and back move it along its up (y)
// axis in the plane, towards a point by at most the speed, and turns turn its object about z. Moves take
// effect at the next fixed step, as the body's MovePosition does.
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/objects/scene/AbstractMovalbe2D.h"

namespace framework {

class RigidBodyMovable2D : public AbstractMovalbe2D {
public:
    void SetRigidbody(engine::Rigidbody2D* body) { _rigidbody = body; }

    void MoveDirection(engine::Vector2 dir, float speed) override;
    void MoveForward(float speed) override { MoveTo(Position() + UpAxis(transform()->rotation()) * speed); }
    void MoveBack(float speed) override { MoveTo(Position() - UpAxis(transform()->rotation()) * speed); }
    void MoveToward(engine::Vector2 target, float speed) override {
        MoveTo(StepToward(Position(), target, speed));
    }
    void TurnLeft(float value) override {
        transform()->SetLocalRotation(transform()->localRotation() + value);
    }
    void TurnRight(float value) override {
        transform()->SetLocalRotation(transform()->localRotation() - value);
    }
    engine::Vector2 Position() const override { return _rigidbody->position(); }

private:
    void MoveTo(engine::Vector2 p) { _rigidbody->MovePosition(p); }
    engine::Ref<engine::Rigidbody2D> _rigidbody;
};

}  // namespace framework
