/*
 * Forwards the wrapped button's clicks to onClick; without a button nothing is subscribed.
 */
#include "framework/ui/PanelButton.h"

namespace framework {

void PanelButton::OnEnable() {
    if (auto* btn = _btn.TryGet()) _clickSubscription = btn->OnClick().Subscribe([this] { onClick.Invoke(); });
}

}  // namespace framework
