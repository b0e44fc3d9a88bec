#pragma once
// A canvas: the root of a drawn UI tree, or a nested canvas inside one.
//  - A root canvas (no canvas above it) covers the screen: its rectangle is the screen divided by the
//    scale factor of its CanvasScaler, scaled back up, so world space under it is screen pixels.
//  - Canvases are drawn by sortingOrder, lowest first; equal orders keep hierarchy order. A nested canvas
//    with overrideSorting is drawn at its own sortingOrder among all canvases; without it, it is drawn as
//    part of its parent canvas, in hierarchy order.
//  - Only canvases with an enabled GraphicRaycaster receive pointer events.
//  - Render mode (set on the root canvas; nested canvases follow their root):
//    ScreenSpaceOverlay: the canvas covers the screen as above.
//    WorldSpace: the canvas's rectangle is placed and scaled in world units by its own RectTransform
//      (size, position, rotation, scale: a card about one world unit wide is, say, 1080 design units at
//      a scale of 1/1080); the CanvasScaler does not size it. It is seen through its world camera (the
//      one set, else Camera::main()): drawn beneath every screen-space canvas, hit by the pointer where
//      no screen-space target is, screen points turned into its plane through the camera. With no
//      camera at all it is neither drawn nor hit.
#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Matrix2D.h"

namespace engine {

class RectTransform;

enum class RenderMode {
    ScreenSpaceOverlay,
    WorldSpace,
};

class Canvas : public Behaviour {
public:
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    // The camera a world-space canvas is seen through: the one set, else Camera::main() (may be null).
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
    // Whether this canvas's tree is in world space (its root canvas's render mode).
    bool isWorldSpace() const;
    // World (units) to screen (pixels) for this canvas's tree: the identity on a screen-space canvas,
    // the camera's mapping on a world-space one; false for a world-space canvas without a camera.
    bool WorldToScreenMatrix(Matrix2D& out) const;

    bool isRootCanvas() const;
    // The outermost canvas above (or this one).
    Canvas* rootCanvas() const;
    // The order this canvas is drawn at: its own for a root or an overriding canvas, else its parent's.
    int renderOrder() const;
    // UI units to screen pixels (from the root canvas's CanvasScaler; 1 without one, and 1 on a
    // world-space canvas, whose scale is its transform's).
    float scaleFactor() const;
    RectTransform* rectTransform() const;

    // Sizes a root screen-space canvas to the screen now (the UI graph does it every frame); a
    // world-space canvas keeps the rectangle its RectTransform gives it.
    void FitToScreen();
    // Runs layout and sizes every canvas now, as a frame would, so code can read rectangles at once.
    static void ForceUpdateCanvases();

    void OnEnable() override {
        if (isRootCanvas() && !isWorldSpace()) FitToScreen();
    }

private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
};

}  // namespace engine
