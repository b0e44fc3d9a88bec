/*
 * Scrolls by changing the content's anchored position; no scroll offset is stored, and the
 * normalised positions are worked out from the two rectangles on each query. The setters, Clamp
 * and dragging all shift the content through MoveContent, which takes distances in the viewport's
 * space. A drag is measured from the state saved in OnBeginDrag.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
    if (auto* v = _viewport.TryGet()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::SetViewport(RectTransform* v) {
    _viewport = v;
    if (isActiveAndEnabled()) Awake();
}

// Must stay repeatable, because SetViewport calls it again to give a new viewport its mask.
void ScrollRect::Awake() {
    if (auto* v = viewport(); v && !v->gameObject()->GetComponent<RectMask2D>())
        v->gameObject()->AddComponent<RectMask2D>();
}

Rect ScrollRect::ContentBounds() const {
    auto* c = _content.TryGet();
    auto* v = viewport();
    if (!c || !v) return {};
    // Read right to left: content space to world, then world to viewport space.
    const Matrix2D toView = v->LocalToWorldMatrix().Inverse() * c->LocalToWorldMatrix();
    return TransformedBounds(toView, c->rect());
}

float ScrollRect::horizontalNormalizedPosition() const {
    const Rect view = viewport() ? viewport()->rect() : Rect{};
    const Rect content = ContentBounds();
    // Content that fits has no range to divide by. The vertical counterpart returns 1, as Clamp
    // keeps short content at the top.
    if (content.width <= view.width) return 0;
    // Example: a view at x -100, 200 wide, and content at -250, 500 wide, give 150 / 300 = 0.5.
    return (view.x - content.x) / (content.width - view.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    const Rect view = viewport() ? viewport()->rect() : Rect{};
    const Rect content = ContentBounds();
    if (content.height <= view.height) return 1;
    return (view.y - content.y) / (content.height - view.height);
}

void ScrollRect::MoveContent(Vector2 viewportDelta) {
    auto* c = _content.TryGet();
    auto* v = viewport();
    if (!c || !v || (viewportDelta.x == 0 && viewportDelta.y == 0)) return;
    // A delta in the viewport's space, expressed in the space of the content's parent.
    const Matrix2D toWorld = v->LocalToWorldMatrix();
    // Only the linear part of the matrix is applied: a delta is a direction, and the translation
    // must not shift it.
    const Vector2 w{toWorld.a * viewportDelta.x + toWorld.c * viewportDelta.y,
                    toWorld.b * viewportDelta.x + toWorld.d * viewportDelta.y};
    Matrix2D parent;
    if (auto* p = c->parentRect()) parent = p->LocalToWorldMatrix();
    const Matrix2D inv = parent.Inverse();
    c->SetAnchoredPosition(c->anchoredPosition() +
                           Vector2{inv.a * w.x + inv.c * w.y, inv.b * w.x + inv.d * w.y});
}

void ScrollRect::SetNormalized(int axis, float t) {
    t = Mathf::Clamp01(t);
    const Rect view = viewport() ? viewport()->rect() : Rect{};
    const Rect content = ContentBounds();
    const Vector2 before = normalizedPosition();
    // Inverts the getter: for a view at -100, 200 wide, content 500 wide and t 0.25, the content's
    // left edge goes to -100 - 75 = -175.
    if (axis == 0 && content.width > view.width)
        MoveContent({(view.x - t * (content.width - view.width)) - content.x, 0});
    if (axis == 1 && content.height > view.height)
        MoveContent({0, (view.y - t * (content.height - view.height)) - content.y});
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // Each axis raises its own event, so listeners can be called twice, the first time with only x
    // changed.
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::Clamp() {
    const Rect view = viewport() ? viewport()->rect() : Rect{};
    const Rect content = ContentBounds();
    Vector2 d;
    if (content.width <= view.width)
        d.x = view.x - content.x;  // short content sits at the left
    else
        d.x = std::clamp(content.x, view.xMax() - content.width, view.x) - content.x;
    if (content.height <= view.height)
        d.y = view.yMax() - content.yMax();  // and at the top
    else
        d.y = std::clamp(content.y, view.yMax() - content.height, view.y) - content.y;
    MoveContent(d);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    auto* c = _content.TryGet();
    auto* v = viewport();
    if (!c || !v) return;
    // If the pointer cannot be mapped, the drag never starts and OnDrag does nothing.
    _dragging = v->ScreenPointToLocalPoint(e.position, _pointerStart);
    _contentStart = c->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    auto* c = _content.TryGet();
    auto* v = viewport();
    if (!_dragging || !c || !v) return;
    Vector2 now;
    if (!v->ScreenPointToLocalPoint(e.position, now)) return;
    const Vector2 before = normalizedPosition();
    const Vector2 start = c->anchoredPosition();
    // Goes back to the start before applying the full delta, so that clamping in earlier events
    // does not build up and the content follows the pointer again once it returns from beyond an
    // edge.
    c->SetAnchoredPosition(_contentStart);
    Vector2 delta = now - _pointerStart;
    if (!_horizontal) delta.x = 0;
    if (!_vertical) delta.y = 0;
    MoveContent(delta);
    // Acts on both axes, even on one whose dragging is switched off.
    Clamp();
    if (c->anchoredPosition() != start && normalizedPosition() != before)
        onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

}  // namespace engine
