/*
 * Adapts a RectTransform to the common mover interface. Straight moves become a delta for
 * Translate, and MoveToward steps from the current Position. Speeds are distances per call, so any
 * scaling by the frame's time is done by the caller.
 */
#pragma once
// Moves a UI rectangle: forwards along its up (y) axis, back against it, turns about z.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/objects/scene/AbstractMovalbe2D.h"

namespace framework {

class RectTransformMovable : public AbstractMovalbe2D {
public:
    void SetRectTransform(engine::RectTransform* rect) { _rectTransform = rect; }
    engine::RectTransform* Rect() const { return _rectTransform.Get(); }

    void Awake() override {
        // A rectangle set before Awake is kept; otherwise the object's own transform is taken, and
        // the cast gives null if that is not a RectTransform.
        if (!_rectTransform) _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    }
    // The length of dir scales the step: (3, 4) at speed 2 moves by (6, 8), which is 10 units.
    void MoveDirection(engine::Vector2 dir, float speed) override { Translate(dir * speed); }
    void MoveForward(float speed) override { Translate(UpAxis(Rect()->rotation()) * speed); }
    void MoveBack(float speed) override { Translate(UpAxis(Rect()->rotation()) * -speed); }
    void MoveToward(engine::Vector2 target, float speed) override;
    void TurnLeft(float value) override { Rect()->SetLocalRotation(Rect()->localRotation() + value); }
    void TurnRight(float value) override { Rect()->SetLocalRotation(Rect()->localRotation() - value); }
    engine::Vector2 Position() const override { return engine::Vector2(Rect()->position()); }

private:
    void Translate(engine::Vector2 delta);
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace framework
