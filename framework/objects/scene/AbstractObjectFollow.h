#pragma once
// Chases a world position axis by axis: each step, every followed axis moves towards the target's value
// plus the offset by at most its speed (landing on it when within reach); other axes keep their value.
// CameraFollow steps after every frame's updates, ObjectFollow at every fixed physics step.
#include <type_traits>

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
    template <class T>
    void StartFollow(T* target) {
        static_assert(std::is_base_of_v<engine::Object, T> && std::is_base_of_v<IReadOnlyPosition, T>);
        _target = engine::Ref<engine::Object>(target);
        _position = target;
    }
    void StopFollow() {
        _target.Reset();
        _position = nullptr;
    }
    // One follow step; false when there is no target.
    bool TryFollow();
    // The new value of one axis.
    float FollowCoord(Coord coord, float current, float wanted) const;

private:
    engine::Ref<engine::Object> _target;
    const IReadOnlyPosition* _position = nullptr;  // the target's interface, read only while _target lives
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
