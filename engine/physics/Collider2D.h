#pragma once
// The shape of a scene object for the 2D physics: a circle or an axis-aligned box around the object's
// position plus an offset, both grown by the object's scale (rotation is not taken into account). Two
// enabled colliders of which at least one is a trigger raise trigger calls when they overlap (touching
// edges do not count). Colliders that are no triggers never block each other: the physics only moves
// bodies and reports triggers.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Behaviour {
public:
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool value) { _isTrigger = value; }
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    // The rigid body on this object or its nearest parent that has one.
    Rigidbody2D* attachedRigidbody() const;

    // The shape's centre in world space.
    Vector2 WorldCenter() const;
    // Whether two colliders' shapes overlap now.
    static bool Overlap(const Collider2D& a, const Collider2D& b);

    EventView<Collider2D*> OnTriggerEnter2D() { return EventView<Collider2D*>(onTriggerEnter2D); }
    EventView<Collider2D*> OnTriggerStay2D() { return EventView<Collider2D*>(onTriggerStay2D); }
    EventView<Collider2D*> OnTriggerExit2D() { return EventView<Collider2D*>(onTriggerExit2D); }

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;

    struct Shape {
        bool circle = true;
        Vector2 center;
        float radius = 0;  // circle
        Vector2 halfSize;  // box
    };
    virtual Shape WorldShape() const = 0;
    Vector2 Scale() const;

private:
    friend class Physics2DSystem;  // raises the trigger events
    Event<Collider2D*> onTriggerEnter2D;
    Event<Collider2D*> onTriggerStay2D;
    Event<Collider2D*> onTriggerExit2D;
    bool _isTrigger = false;
    Vector2 _offset;
};

}  // namespace engine
