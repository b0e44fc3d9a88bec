/*
 * Works out where a rectangle lies from its anchors, pivot, offsets and parent rectangle. Nothing
 * geometric is cached: rect() and localPosition() go through ResolveSelf, which asks the parent
 * for its rectangle and so climbs the chain on every call. Resolve holds the arithmetic,
 * LocalToWorldMatrix stacks the local positions into a matrix, and the screen conversions put the
 * canvas's mapping on top. Only UIParts keeps a result between calls, and it decides itself when
 * to scan again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIGraph.h"

namespace engine {

RectTransform::~RectTransform() { UIGraph::Shared().Forget(_graphStamp); }

// Example on x: a parent with x -100 and width 200, anchors 0 and 1, pivot 0.5, size delta -20 and
// no offset gives width 200 - 20 = 180, a local x of -90 and position -100 + 200 * 0.5 = 0.
void RectTransform::Resolve(const Rect* parent, Vector2 aMin, Vector2 aMax, Vector2 pivot, Vector2 anchored,
                            Vector2 sizeDelta, Rect& outRect, Vector2& outPosition) {
    // With no parent the anchors have nothing to measure against and are ignored, so the size
    // delta is the whole size.
    if (!parent) {
        outRect = {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
        outPosition = anchored;
        return;
    }
    const float w = parent->width * (aMax.x - aMin.x) + sizeDelta.x;
    const float h = parent->height * (aMax.y - aMin.y) + sizeDelta.y;
    outRect = {-pivot.x * w, -pivot.y * h, w, h};
    // The reference point lies between the anchors in proportion to the pivot: anchors 0.2 and 0.6
    // with pivot 0.25 give 0.3 of the parent's width. Adding parent->x below makes the result
    // relative to the parent's pivot, which is the origin of its local space.
    const float refX = aMin.x + (aMax.x - aMin.x) * pivot.x;
    const float refY = aMin.y + (aMax.y - aMin.y) * pivot.y;
    outPosition = {parent->x + parent->width * refX + anchored.x,
                   parent->y + parent->height * refY + anchored.y};
}

// Also null when the parent is a plain Transform; the element then resolves like a root, without
// anchors.
RectTransform* RectTransform::parentRect() const {
    auto* p = parent();
    return p ? dynamic_cast<RectTransform*>(p) : nullptr;
}

void RectTransform::ResolveSelf(Rect& outRect, Vector2& outPosition) const {
    if (auto* p = parentRect()) {
        const Rect pr = p->rect();
        Resolve(&pr, _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta, outRect, outPosition);
    } else {
        Resolve(nullptr, _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta, outRect, outPosition);
    }
}

Rect RectTransform::rect() const {
    Rect r;
    Vector2 pos;
    ResolveSelf(r, pos);
    return r;
}

Vector3 RectTransform::localPosition() const {
    Rect r;
    Vector2 pos;
    ResolveSelf(r, pos);
    return {pos.x, pos.y, _z};
}

// The local position follows the anchored position one to one, so adding the difference lands
// exactly on p while anchors and size stay: from 30 to 50, an anchored x of 5 becomes 25.
void RectTransform::SetLocalPosition(Vector3 p) {
    const Vector3 now = localPosition();
    _anchoredPosition += Vector2(p.x - now.x, p.y - now.y);
    _z = p.z;
}

// Example on x: left 10, right 30 and pivot 0.5 give a size delta of -40 and an anchored x of 5 -
// 15 = -10. In a parent spanning -100 to 100 the result spans -90 to 70.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {-(left + right), -(bottom + top)};
    // The pivot's point moves with the insets: the left edge in by `left`, the right edge in by `right`.
    _anchoredPosition = {left * (1 - _pivot.x) - right * _pivot.x, bottom * (1 - _pivot.y) - top * _pivot.y};
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    _anchorMin = _anchorMax = anchor;
    _pivot = anchor;
    _anchoredPosition = position;
    _sizeDelta = size;
}

// Solves the size formula of Resolve for the size delta: for size 150 in a parent 200 wide with
// anchors 0 and 0.5, it becomes 150 - 100 = 50. The pivot's point stays put, so the rectangle
// grows around it.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = parentRect() ? parentRect()->rect() : Rect{};
    if (axis == Axis::Horizontal)
        _sizeDelta.x = size - pr.width * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - pr.height * (_anchorMax.y - _anchorMin.y);
}

// Each ancestor's matrix is multiplied on the left, so a point passes through its own transform
// first and the root's last.
Matrix2D RectTransform::LocalToWorldMatrix() const {
    Matrix2D m;
    for (const Transform* t = this; t; t = t->parent()) {
        const Vector3 p = t->localPosition();
        const Vector3 s = t->localScale();
        m = Matrix2D::TRS({p.x, p.y}, t->localRotation(), {s.x, s.y}) * m;
    }
    return m;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Matrix2D m = LocalToWorldMatrix();
    const Rect r = rect();
    auto at = [&](float x, float y) { return Vector3(m.Apply({x, y})); };
    return {at(r.x, r.y), at(r.x, r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.y)};
}

Rect RectTransform::WorldRect() const { return TransformedBounds(LocalToWorldMatrix(), rect()); }

// On false, out already holds the local-to-world matrix, so callers must test the result before
// using it.
bool RectTransform::LocalToScreenMatrix(Matrix2D& out) const {
    out = LocalToWorldMatrix();
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (!canvas) return true;  // not on a canvas: world is taken as screen
    Matrix2D toScreen;
    if (!canvas->WorldToScreenMatrix(toScreen)) return false;
    out = toScreen * out;
    return true;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
    Matrix2D m;
    // A determinant this close to zero means the matrix flattens the plane and has no usable
    // inverse.
    if (!LocalToScreenMatrix(m) || std::fabs(m.Determinant()) < 1e-12f) {
        local = {0, 0};
        return false;
    }
    local = m.Inverse().Apply(screen);
    return true;
}

Vector2 RectTransform::LocalPointToScreenPoint(Vector2 local) const {
    Matrix2D m;
    return LocalToScreenMatrix(m) ? m.Apply(local) : Vector2{};
}

// The test is made in local space, so a rotated rectangle is hit by its true shape and not by its
// bounds. A failed mapping counts as a miss, whatever the (0, 0) left in local.
bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

// The initial componentCount of -1 matches no real list, so the first call always scans. A part
// awaiting destruction can still be in the list with the count unchanged, hence the second check.
const RectTransform::Parts& RectTransform::UIParts() {
    auto& comps = gameObject()->Components();
    bool stale = comps.size() != _parts.componentCount;
    if (!stale && _parts.any) {
        auto gone = [](const auto& r) { return r.TryGet() && r.TryGet()->IsDestroyPending(); };
        stale = gone(_parts.canvas) || gone(_parts.group) || gone(_parts.graphic) || gone(_parts.mask) ||
                gone(_parts.layout) || gone(_parts.fitter) || gone(_parts.raycaster);
    }
    if (!stale) return _parts;
    _parts = Parts{};
    // Counts the whole list, including the entries skipped below, because the staleness test
    // compares it with comps.size().
    _parts.componentCount = comps.size();
    for (auto& c : comps) {
        if (c.get() == this || c->IsDestroyPending()) continue;
        Component* raw = c.get();
        if (auto* x = dynamic_cast<Canvas*>(raw))
            _parts.canvas = x;
        else if (auto* g = dynamic_cast<Graphic*>(raw)) {
            // The first graphic wins, while for the other kinds a later component replaces an
            // earlier one.
            if (!_parts.graphic) _parts.graphic = g;
        } else if (auto* cg = dynamic_cast<CanvasGroup*>(raw))
            _parts.group = cg;
        else if (auto* m = dynamic_cast<RectMask2D*>(raw))
            _parts.mask = m;
        else if (auto* l = dynamic_cast<LayoutGroup*>(raw))
            _parts.layout = l;
        else if (auto* f = dynamic_cast<ContentSizeFitter*>(raw))
            _parts.fitter = f;
        else if (auto* gr = dynamic_cast<GraphicRaycaster*>(raw))
            _parts.raycaster = gr;
        else
            continue;
        _parts.any = true;
    }
    return _parts;
}

}  // namespace engine
