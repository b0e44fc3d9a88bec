/*
 * Finds the root of a canvas tree and takes from it the render mode, scale and world-to-screen
 * mapping, so the settings of nested canvases do not count for these. FitToScreen uses that scale
 * to lay the rectangle over the screen; SetRenderMode calls it when an active root canvas is
 * switched to overlay.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/ui/UIGraph.h"

namespace engine {
namespace {
// Starts at the parent object, so a canvas is never found as its own parent and the climbs built
// on this end at the root.
Canvas* ParentCanvas(const Canvas* c) {
    for (auto* g = c->gameObject()->parent(); g; g = g->parent())
        if (auto* p = g->GetComponent<Canvas>()) return p;
    return nullptr;
}
}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    if (mode == RenderMode::ScreenSpaceOverlay && isActiveAndEnabled() && isRootCanvas()) FitToScreen();
}

Camera* Canvas::worldCamera() const {
    if (auto* c = _worldCamera.TryGet()) return c;
    return Camera::main();
}

bool Canvas::isWorldSpace() const { return rootCanvas()->_renderMode == RenderMode::WorldSpace; }

bool Canvas::WorldToScreenMatrix(Matrix2D& out) const {
    const Canvas* root = rootCanvas();
    if (root->_renderMode != RenderMode::WorldSpace) {
        out = Matrix2D{};
        return true;
    }
    const Camera* cam = root->worldCamera();
    if (!cam) return false;
    // The eye is moved to the origin first, then the view is turned and scaled, then shifted to
    // the rectangle's centre. Without rotation, at 100 pixels per unit, with the eye at (2, 0) and
    // the centre at (540, 960), the point (3, 0) lands on (640, 960).
    const Vector3 eye = cam->transform()->position();
    const float ppu = cam->pixelsPerUnit();
    // Screen = the rectangle's centre + the camera's turn undone + pixels per unit, after the eye.
    out = Matrix2D::TRS(cam->pixelRect().center(), -cam->transform()->rotation(), {ppu, ppu}) *
          Matrix2D::TRS({-eye.x, -eye.y}, 0, {1, 1});
    return true;
}

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (auto* p = ParentCanvas(c)) c = p;
    return const_cast<Canvas*>(c);
}

int Canvas::renderOrder() const {
    const Canvas* c = this;
    // Climbs to the nearest overriding canvas or, if there is none, to the root, whose order
    // counts even without the flag.
    while (!c->_overrideSorting) {
        auto* p = ParentCanvas(c);
        if (!p) break;
        c = p;
    }
    return c->_sortingOrder;
}

float Canvas::scaleFactor() const {
    auto* root = rootCanvas();
    if (root->_renderMode == RenderMode::WorldSpace) return 1.f;
    auto* scaler = root->GetComponent<CanvasScaler>();
    return scaler ? scaler->ComputeScale(
                        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())})
                  : 1.f;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::FitToScreen() {
    if (isWorldSpace()) return;  // placed by its own RectTransform, in world units
    auto* rt = rectTransform();
    if (!rt) {
        Log::Error("Canvas on '" + gameObject()->name() +
                   "' needs a RectTransform (GameObject::CreateWith<RectTransform>)");
        return;
    }
    // Size times scale gives back the screen: 540 by 960 pixels at a scale of 0.5 make a rectangle
    // of 1080 by 1920 units.
    const float s = scaleFactor();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w / s, h / s});
    rt->SetLocalRotation(0);
    rt->SetLocalScale({s, s, 1});
    // A root canvas under a plain object still sits on the screen: undo the parents' placement.
    Vector2 at{w / 2, h / 2};
    if (auto* p = rt->parent()) {
        const Vector3 local = p->WorldToLocal({at.x, at.y, 0});
        at = {local.x, local.y};
    }
    rt->SetAnchoredPosition(at);
}

void Canvas::ForceUpdateCanvases() { UIGraph::Shared().Build(World::Current()); }

}  // namespace engine
