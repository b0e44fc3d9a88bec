#include "framework/ui/PanelButton.h"

namespace framework {

void PanelButton::OnEnable() {
    if (auto* btn = _btn.TryGet()) _clickSubscription = btn->onClick.Subscribe([this] { onClick.Invoke(); });
}

}  // namespace framework
