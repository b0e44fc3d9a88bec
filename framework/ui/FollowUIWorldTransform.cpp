/*
 * Places a UI element at its target's point, either directly in the world or through a camera.
 * LateUpdate looks up target, canvas and camera afresh each frame, so a change to one of them
 * needs no notice.
 */
#include "framework/ui/FollowUIWorldTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace framework {

engine::Camera* FollowUIWorldTransform::camera() const {
    if (auto* c = _camera.TryGet()) return c;
    return engine::Camera::main();
}

void FollowUIWorldTransform::LateUpdate() {
    const auto* target = _target.TryGet();
    if (!target) return;
    const engine::Vector3 world = target->Position() + _offset;
    auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    auto* cam = camera();
    // A missing camera must be caught here, before it is used below. A follower with no canvas
    // above it takes the screen path.
    if (!cam || (canvas && canvas->isWorldSpace())) {
        transform()->SetPosition(world);
        return;
    }
    const engine::Vector3 screen = cam->WorldToScreenPoint(world);
    transform()->SetPosition({screen.x, screen.y, transform()->position().z});
}

}  // namespace framework
