#pragma once
// The base of the 2D movers. Each call is one step; speeds are per call, not scaled by time. Every mover
// implements every step, so that a wanderer or a command built on any of them never stalls.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/objects/scene/IMovable2D.h"

namespace framework {

class AbstractMovalbe2D : public engine::Behaviour, public IMovable2D {
public:
    void MoveDirection(engine::Vector2 dir, float speed) override = 0;
    void MoveForward(float speed) override = 0;
    virtual void MoveBack(float speed) = 0;
    void MoveToward(engine::Vector2 targetPosiion, float speed) override = 0;
    virtual void TurnLeft(float value) = 0;
    virtual void TurnRight(float value) = 0;
    // Where the mover stands now.
    virtual engine::Vector2 Position() const = 0;

    // One step from `from` towards `to` of at most `speed`, landing on it when within reach.
    static engine::Vector2 StepToward(engine::Vector2 from, engine::Vector2 to, float speed);
    // The unit vectors of a z rotation in degrees: its right (x) and up (y) axes.
    static engine::Vector2 RightAxis(float degrees);
    static engine::Vector2 UpAxis(float degrees);
};

}  // namespace framework
