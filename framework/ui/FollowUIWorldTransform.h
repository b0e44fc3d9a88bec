#pragma once
// Keeps a UI element over a world object on screen: after every frame's updates it moves to the screen
// point of the target's position plus an offset (both in world units).
//  - The screen point comes from the camera: the one set with SetCamera, else Camera::main().
//  - A follower on a screen-space canvas is placed at that screen point (its own z is kept); a follower
//    on a world-space canvas shares the world with its target and is placed at the world point itself.
//  - Fallback with no camera at all (none set, no main camera): the world is taken as drawn flat in
//    screen pixels, so the follower is placed at the world point as it is (world = screen).
// A target that is destroyed is simply no longer followed.
#include <utility>

#include "engine/camera/Camera.h"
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
    // The camera that sees the target; nullptr goes back to Camera::main().
    void SetCamera(engine::Camera* camera) { _camera = camera; }
    engine::Camera* camera() const;

    void LateUpdate() override;

private:
    engine::Ref<const IReadOnlyPosition> _target;
    engine::Vector3 _offset{};
    engine::Ref<engine::Camera> _camera;
};

}  // namespace framework
