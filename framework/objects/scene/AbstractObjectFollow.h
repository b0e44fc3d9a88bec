#pragma once
// Chases a world position axis by axis: each step, every followed axis moves towards the target's value
// plus the offset by at most its speed (landing on it when within reach); other axes keep their value.
// CameraFollow steps after every frame's updates, ObjectFollow at every fixed physics step.
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/utils/IReadOnlyPosition.h"

namespace framework {

class AbstractObjectFollow : public engine::Behaviour {
public:
    enum class Coord { X, Y, Z };

    struct Axis {
        bool follow = true;
        float speed = 1;
    };
    Axis followX, followY, followZ;
    engine::Vector3 offset{};

    // A scene object (component) with a world position; a destroyed target is no longer followed.
    void StartFollow(engine::Ref<const IReadOnlyPosition> target) { _target = std::move(target); }
    void StopFollow() { _target.Reset(); }
    // One follow step; false when there is no target (none set, or destroyed: following then stops).
    bool TryFollow();
    // The new value of one axis.
    float FollowCoord(Coord coord, float current, float wanted) const;

private:
    engine::Ref<const IReadOnlyPosition> _target;
};

class CameraFollow : public AbstractObjectFollow {
public:
    void LateUpdate() override { TryFollow(); }
};

class ObjectFollow : public AbstractObjectFollow {
public:
    void FixedUpdate() override { TryFollow(); }
};

}  // namespace framework
