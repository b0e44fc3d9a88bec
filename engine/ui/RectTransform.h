#pragma once
// The transform of a UI object: a rectangle placed inside its parent's rectangle by anchors, a pivot, an
// anchored position and a size delta, with the local rotation and scale of Transform on top.
//  - anchorMin/anchorMax are fractions of the parent rectangle; equal anchors pin a point, different
//    anchors stretch the rectangle with the parent (size = parent size * (anchorMax - anchorMin) +
//    sizeDelta).
//  - anchoredPosition is the pivot's offset from the anchor reference point (the anchors' point at the
//  pivot).
//  - Without a parent rectangle (a root canvas) the anchored position is the local position.
// On an overlay canvas world space is screen space: pixels, origin bottom-left, y up. On a world-space
// canvas world space is world units, seen on screen through the canvas's camera.
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Matrix2D.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class RectMask2D;
class ContentSizeFitter;
class GraphicRaycaster;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    ~RectTransform() override;

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetPivot(Vector2 v) { _pivot = v; }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }
    // Fills the parent, inset by the given margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Pins a point of the parent (anchor), with the pivot there too, at an offset and with a size.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space: (-pivot * size, size).
    Rect rect() const;
    Vector2 size() const {
        auto r = rect();
        return {r.width, r.height};
    }
    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    // The four world corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned world bounds of the rectangle (screen pixels on a screen-space canvas).
    Rect WorldRect() const;
    Matrix2D LocalToWorldMatrix() const;

    // Screen point to this rectangle's local space and back: on a screen-space canvas world = screen,
    // on a world-space canvas through its camera. False (local (0, 0)) when the point cannot be mapped:
    // a zero scale, or a world-space canvas without a camera (then LocalPointToScreenPoint gives (0, 0)).
    bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
    Vector2 LocalPointToScreenPoint(Vector2 local) const;
    // Local to screen pixels (see above); false for a world-space canvas without a camera.
    bool LocalToScreenMatrix(Matrix2D& out) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    RectTransform* parentRect() const;

    // Where a child sits given its parent's rectangle: its own local rectangle and local position.
    static void Resolve(const Rect* parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                        Vector2 anchoredPosition, Vector2 sizeDelta, Rect& outRect, Vector2& outPosition);

private:
    friend class UIGraph;
    friend class LayoutGroup;
    // The UI components of this object, found again when the component list changes.
    struct Parts {
        std::size_t componentCount = static_cast<std::size_t>(-1);
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        Ref<RectMask2D> mask;
        Ref<LayoutGroup> layout;
        Ref<ContentSizeFitter> fitter;
        Ref<GraphicRaycaster> raycaster;
        bool any = false;
    };
    const Parts& UIParts();
    void ResolveSelf(Rect& outRect, Vector2& outPosition) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100, 100};
    float _z = 0;
    Parts _parts;
    // Where this element stands in the last UI graph (see UIGraph), for quick lookups.
    std::int64_t _graphStamp = -1;
    int _graphIndex = -1;
};

}  // namespace engine
