#pragma once
// A 2D orthographic camera: it looks down the z axis at the x-y plane of the world and maps world points
// to the pixels of the screen rectangle it draws to, and back.
//  - Its world position and its rotation about z come from its transform (scale is ignored).
//  - orthographicSize is half the view's height in world units; the width follows from the aspect of the
//    pixel rectangle: half width = orthographicSize * aspect.
//  - rect is the part of the screen it draws to, in fractions of the screen (0..1, default the whole
//    screen); pixelRect is that part in pixels of the current Screen size. Screen points are pixels with
//    the origin at the bottom-left, as Input reports them.
//  - Depth: a screen point's z is the world point's z minus the camera's z; ScreenToWorldPoint puts the
//    result at the camera's z plus the given z. Orthographic: depth never changes x and y.
//  - Camera::main(): the enabled camera on an active object tagged "MainCamera" that was created first;
//    when none is tagged, the first-created enabled camera on an active object; otherwise nullptr.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The scene's main camera (see above), or nullptr.
    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static int allCamerasCount();

    float orthographicSize() const { return _orthographicSize; }
    // Values at or below zero are refused (the size stays as it was).
    void SetOrthographicSize(float halfHeight) {
        if (halfHeight > 0) _orthographicSize = halfHeight;
    }
    Rect rect() const { return _rect; }
    void SetRect(Rect normalized) { _rect = normalized; }
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    // Width over height of the pixel rectangle.
    float aspect() const;
    // Screen pixels per world unit (the same along both axes).
    float pixelsPerUnit() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Viewport points: (0, 0) the bottom-left of the camera's rectangle, (1, 1) its top-right.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5;
    Rect _rect{0, 0, 1, 1};
};

}  // namespace engine
