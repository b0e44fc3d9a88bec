#pragma once
// Keeps a UI element over a world object on screen: after every frame's updates it moves to the screen
// point of the target's position plus an offset. The game's world is drawn flat in screen pixels, so the
// screen point of a world position is that position. A target that is destroyed is simply no longer
// followed.
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/utils/IReadOnlyPosition.h"

namespace framework {

class FollowUIWorldTransform : public engine::Behaviour {
public:
    // A scene object (component) with a world position, or nullptr to stop following.
    template <class T>
    void SetTarget(T* target) {
        static_assert(std::is_base_of_v<engine::Object, T> && std::is_base_of_v<IReadOnlyPosition, T>);
        _target = engine::Ref<engine::Object>(target);
        _position = target;
    }
    void SetOffset(engine::Vector3 offset) { _offset = offset; }

    void LateUpdate() override {
        if (_target) transform()->SetPosition(_position->Position() + _offset);
    }

private:
    engine::Ref<engine::Object> _target;
    const IReadOnlyPosition* _position = nullptr;  // the target's interface, read only while _target lives
    engine::Vector3 _offset{};
};

}  // namespace framework
