/*
 * Implements the mover on the object's own transform, so there is no target to assign beforehand.
 * Directional, forward and back moves share Translate, while MoveToward steps from Position.
 * Speeds are distances per call.
 */
#pragma once
// Moves its own object: forwards along its right (x) axis, back against it, turns about z.
#include "framework/objects/scene/AbstractMovalbe2D.h"

namespace framework {

class TransformMovable2D : public AbstractMovalbe2D {
public:
    void MoveDirection(engine::Vector2 dir, float speed) override { Translate(dir * speed); }
    // The axis is worked out from the rotation at the time of the call, so a turn made earlier in
    // the same frame already counts.
    void MoveForward(float speed) override { Translate(RightAxis(transform()->rotation()) * speed); }
    void MoveBack(float speed) override { Translate(RightAxis(transform()->rotation()) * -speed); }
    void MoveToward(engine::Vector2 target, float speed) override;
    void TurnLeft(float value) override {
        transform()->SetLocalRotation(transform()->localRotation() + value);
    }
    void TurnRight(float value) override {
        transform()->SetLocalRotation(transform()->localRotation() - value);
    }
    engine::Vector2 Position() const override { return engine::Vector2(transform()->position()); }

private:
    void Translate(engine::Vector2 delta);
};

}  // namespace framework
