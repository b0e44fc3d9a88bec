/*
 * Keeps one process-wide list of switched-on cameras and converts points between world, screen and
 * viewport. OnEnable and OnDisable maintain the list; main and allCamerasCount read it through
 * Live, which also prunes freed entries. The conversions rest on pixelRect, worked out from the
 * current Screen size at each call, so nothing has to be updated after a resize. World and
 * viewport points convert by way of screen pixels.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {
// Cameras that are enabled on active objects (OnEnable adds, OnDisable removes; a freed one tests false).
std::vector<Ref<Camera>>& Enabled() {
    // Never freed, so the list is still valid for a camera disabled during program exit.
    static auto* cameras = new std::vector<Ref<Camera>>;
    return *cameras;
}

// Live enabled cameras in creation order.
std::vector<Camera*> Live() {
    auto& list = Enabled();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Camera>& c) { return !c; }), list.end());
    std::vector<Camera*> out;
    // A camera queued for destruction can still be listed, so it is filtered out here.
    for (auto& c : list)
        if (auto* cam = c.TryGet(); cam && cam->isActiveAndEnabled() && !cam->IsDestroyPending()) out.push_back(cam);
    // Enabling a camera again puts it at the end of the list, so creation order has to be rebuilt
    // from the instance ids.
    std::sort(out.begin(), out.end(),
              [](const Camera* a, const Camera* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

// Counter-clockwise for positive degrees: (1, 0) turned by 90 gives (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

Camera* Camera::main() {
    const auto live = Live();
    for (auto* c : live)
        if (c->gameObject()->tag() == kMainCameraTag) return c;
    return live.empty() ? nullptr : live.front();
}

int Camera::allCamerasCount() { return static_cast<int>(Live().size()); }

void Camera::OnEnable() {
    auto& list = Enabled();
    for (auto& c : list)
        if (c.TryGet() == this) return;
    list.emplace_back(this);
}

void Camera::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Ref<Camera>& c) { return !c || c.TryGet() == this; }),
               list.end());
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1;
}

// With size 5 and a rectangle 1080 pixels high, 10 units fill the height: 1080 / 10 = 108 pixels
// per unit.
float Camera::pixelsPerUnit() const { return pixelRect().height / (2 * _orthographicSize); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform()->position();
    // The camera's rotation is undone here, since the view turns the opposite way to the camera;
    // ScreenToWorldPoint applies it again with the positive angle.
    const Vector2 v = Rotate({world.x - eye.x, world.y - eye.y}, -transform()->rotation());
    const float ppu = pixelsPerUnit();
    const Vector2 c = pixelRect().center();
    return {c.x + v.x * ppu, c.y + v.y * ppu, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = transform()->position();
    const float ppu = pixelsPerUnit();
    if (!(ppu > 0)) return {eye.x, eye.y, eye.z + screen.z};  // an empty rectangle shows no world
    const Vector2 c = pixelRect().center();
    const Vector2 v = Rotate({(screen.x - c.x) / ppu, (screen.y - c.y) / ppu}, transform()->rotation());
    return {eye.x + v.x, eye.y + v.y, eye.z + screen.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    // An axis without extent gives 0 instead of a division by zero.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

}  // namespace engine
