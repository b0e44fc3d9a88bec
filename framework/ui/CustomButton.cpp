/*
 * Applies state colours and captions, and passes the wrapped button's clicks on to onClick while
 * enabled.
 */
#include "framework/ui/CustomButton.h"

namespace framework {

void CustomButton::SetState(States state) {
    _btnImg->SetColor(_statesColor.Item(state));
    _currentState = state;
}

void CustomButton::SetText(const std::string& text) { _txt->SetText(text); }

void CustomButton::OnEnable() {
    // The button is read only here, so one set later is connected at the next enabling.
    if (auto* btn = _btn.TryGet()) _clickSubscription = btn->OnClick().Subscribe([this] { RaiseClick(); });
}

void CustomButton::OnDisable() { _clickSubscription.Reset(); }

}  // namespace framework
