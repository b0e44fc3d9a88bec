/*
 * Value changes from code and from the pointer all end in Set, which cleans and stores the value,
 * moves the fill and handle, then notifies listeners if asked. Pointer input becomes a fraction
 * along the slider first, and UpdateVisuals turns the stored value back into anchors.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clean(float v) const {
    // Either bound may be the larger one, so the limits are sorted before clamping.
    v = Mathf::Clamp(v, std::min(_min, _max), std::max(_min, _max));
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clean(v);
    // Compared after cleaning, so dragging on past an end neither redraws nor notifies again.
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    Set(_value, true);
    // Set returns early when the value still fits, yet its fraction moves: 5 in 0 to 10 sits at
    // 0.5, in 0 to 20 at 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
}

float Slider::normalizedValue() const { return _min == _max ? 0.f : Mathf::InverseLerp(_min, _max, _value); }
void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(_min, _max, t)); }

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool reverse = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    const bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    auto setAxis = [axis](Vector2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (auto* f = _fill.TryGet()) {
        Vector2 mn = f->anchorMin(), mx = f->anchorMax();
        // At t 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        mn = setAxis(mn, reverse ? 1 - t : 0);
        mx = setAxis(mx, reverse ? 1 : t);
        f->SetAnchors(mn, mx);
    }
    if (auto* h = _handle.TryGet()) {
        const float at = reverse ? 1 - t : t;
        h->SetAnchors(setAxis(h->anchorMin(), at), setAxis(h->anchorMax(), at));
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    Vector2 local;
    if (!rt || !rt->ScreenPointToLocalPoint(screen, local)) return;
    const Rect r = rt->rect();
    const bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    // With r.x -50, width 200 and local.x 0, t is 0.25, or 0.75 once reversed below.
    float t = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                       : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    if (_direction == Direction::RightToLeft || _direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(Mathf::Clamp01(t));
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
