/*
 * Carries one leg of wandering from the state that chooses it to the state that walks it.
 * FindNewTargetState fills in directions, duration and speeds; MoveState reads them and counts the
 * duration down.
 */
#pragma once
// What the random wanderer's states share: the mover and its rectangle, the speeds drawn for the current
// leg, the leg's directions and length, and the frame the wanderer keeps to.
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/objects/scene/AbstractMovalbe2D.h"
#include "framework/utils/NumberRange.h"

namespace framework::MoveRandomBehaviours {

enum class MoveDirections { None = 0, Forward = 1, Back = 2 };
ENGINE_ENUM(MoveDirections, "MoveRandomBehaviours.MoveDirections", None, Forward, Back)
enum class TurnDirections { None = 0, Left = 1, Right = 2 };
// FindNewTargetState casts a random 0, 1 or 2 straight to this type, so these numbers have to stay
// contiguous from zero.
ENGINE_ENUM(TurnDirections, "MoveRandomBehaviours.TurnDirections", None, Left, Right)

class MoveData {
public:
    MoveData(AbstractMovalbe2D* movalbeObject, engine::Transform* rectTransform,
             NumberRange<float> moveSpeedRange, NumberRange<float> turnSpeedRange)
        : _movalbeObject(movalbeObject),
          _rectTransform(rectTransform),
          _moveSpeedRange(moveSpeedRange),
          _turnSpeedRange(turnSpeedRange) {}

    float CurrentMoveSpeed() const { return _currentMoveSpeed; }
    float CurrentTurnSpeed() const { return _currentTurnSpeed; }
    // Both speeds are drawn once per leg and then held, so a leg keeps its speeds instead of
    // changing them every frame.
    void DrawSpeeds() {
        _currentMoveSpeed = _moveSpeedRange.Random();
        _currentTurnSpeed = _turnSpeedRange.Random();
    }

    MoveDirections moveDirection = MoveDirections::None;
    TurnDirections turnDirection = TurnDirections::None;
    // Seconds left of the leg; it may end below zero, and the next leg sets it afresh.
    float durationMove = 0;
    // Both ranges must be filled before the first state runs, since it compares the position with
    // them at once.
    NumberRange<float> xRange;
    NumberRange<float> yRange;

    AbstractMovalbe2D* movalbeObject() const { return _movalbeObject.Get(); }
    engine::Vector3 Position() const { return _rectTransform->position(); }
    void SetPosition(engine::Vector3 p) { _rectTransform->SetPosition(p); }
    float Rotation() const { return _rectTransform->rotation(); }

private:
    engine::Ref<AbstractMovalbe2D> _movalbeObject;
    engine::Ref<engine::Transform> _rectTransform;
    const NumberRange<float> _moveSpeedRange;
    const NumberRange<float> _turnSpeedRange;
    float _currentMoveSpeed = 0;
    float _currentTurnSpeed = 0;
};

}  // namespace framework::MoveRandomBehaviours
