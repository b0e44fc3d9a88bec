#pragma once
// A body the 2D physics moves at every fixed step: a dynamic body falls with gravity and moves by its
// velocity, a kinematic one moves by its velocity only, a static one stays. MovePosition moves the body
// to a point at the next fixed step (in place of its velocity for that step); SetPosition moves it now.
// The body moves its object's transform, and with it the colliders on the object and its children.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Behaviour {
public:
    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type) { _bodyType = type; }
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }
    // Linear damping: the share of velocity lost per second, roughly.
    float drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag < 0 ? 0 : drag; }

    Vector2 position() const;
    void SetPosition(Vector2 p);
    void MovePosition(Vector2 p) { _moveTarget = p; }

    // One fixed step of `dt` seconds under `gravity`; the physics calls it.
    void Step(float dt, Vector2 gravity);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    Vector2 _velocity;
    float _gravityScale = 1;
    float _drag = 0;
    std::optional<Vector2> _moveTarget;
};

}  // namespace engine
