/*
 * Keeps the checkmark graphic's enabled state in step with the on/off value.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::Show() {
    if (auto* g = _graphic.TryGet()) g->SetEnabled(_isOn);
}

void Toggle::SetGraphic(Graphic* g) {
    _graphic = g;
    Show();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    Show();
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    // Raised last, so listeners already find the new state and graphic.
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace engine
