#pragma once
// Keeps a UI element over a world object on screen: after every frame's updates it moves to the screen
// point of the target's position plus an offset. The game's world is drawn flat in screen pixels, so the
// screen point of a world position is that position. A target that is destroyed is simply no longer
// followed.
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/utils/IReadOnlyPosition.h"

namespace framework {

class FollowUIWorldTransform : public engine::Behaviour {
public:
    // A scene object (component) with a world position, or nullptr to stop following.
    void SetTarget(engine::Ref<const IReadOnlyPosition> target) { _target = std::move(target); }
    void SetOffset(engine::Vector3 offset) { _offset = offset; }

    void LateUpdate() override {
        if (auto* target = _target.TryGet()) transform()->SetPosition(target->Position() + _offset);
    }

private:
    engine::Ref<const IReadOnlyPosition> _target;
    engine::Vector3 _offset{};
};

}  // namespace framework
