#pragma once
// What a behaviour implements to hear about 2D triggers: the physics calls it on the objects of both
// colliders (and of a collider's rigid body, when that sits on a parent) at the fixed step in which they
// begin to overlap, every fixed step while they do, and when they part.
namespace engine {

class Collider2D;

class ITriggerListener2D {
public:
    virtual ~ITriggerListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
