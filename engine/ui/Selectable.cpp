/*
 * Reduces the pointer flags and interactability to one state and shows it as the target graphic's
 * tint. Handlers and setters refresh the tint at once; Update repeats it, which picks up changes
 * made elsewhere, such as in a CanvasGroup above.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
    // A target already set is kept. Start calls this again, giving a second chance to find one.
    if (!_target) _target = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool v) {
    _interactable = v;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// The order is the priority: disabled hides a press, and a press hides the highlight.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (_pointerDown) return State::Pressed;
    if (_pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::RefreshState() {
    auto* g = _target.TryGet();
    if (!g) return;
    Color c = _colors.normalColor;
    switch (currentState()) {
        case State::Normal:
            break;
        case State::Highlighted:
            c = _colors.highlightedColor;
            break;
        case State::Pressed:
            c = _colors.pressedColor;
            break;
        case State::Disabled:
            c = _colors.disabledColor;
            break;
    }
    // The multiplier also scales alpha, and results are capped at 1: with 1.5, 0.78 becomes 1 and
    // an alpha of 0.5 becomes 0.75.
    const float m = _colors.colorMultiplier;
    g->SetTint(
        {std::min(1.f, c.r * m), std::min(1.f, c.g * m), std::min(1.f, c.b * m), std::min(1.f, c.a * m)});
}

void Selectable::OnDisable() {
    // Cleared so that a control enabled again does not come back pressed or highlighted.
    _pointerDown = false;
    _pointerInside = false;
    if (auto* g = _target.TryGet()) g->SetTint(Color::White());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) _pointerDown = true;
    RefreshState();
}
void Selectable::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
    RefreshState();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    RefreshState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    RefreshState();
}

}  // namespace engine
