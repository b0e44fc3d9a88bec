/*
 * Passes one value to the instant fill and then, if one is set, to the trailing bar.
 */
#include "framework/ui/ValueBarUI.h"

namespace framework {

void ValueBarUI::SetFillAmount(float fillAmount) {
    SmoothBarUI::CheckRange(fillAmount);
    auto* fill = _imgFill.TryGet();
    if (!fill) return;
    fill->SetFillAmount(fillAmount);
    if (auto* smooth = _smoothBarUI.TryGet()) smooth->SmoothSetFillAmount(fillAmount);
}

}  // namespace framework
