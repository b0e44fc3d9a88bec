/*
 * The setters record a target and Update does the easing, reading the present fill back from the
 * image each frame.
 */
#include "framework/ui/SmoothBarUI.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"

namespace framework {

bool SmoothBarUI::CheckRange(float fillAmount) {
    if (fillAmount >= 0 && fillAmount <= 1) return true;
    engine::Log::Error(engine::GeneralText(fillAmount) + (fillAmount < 0 ? " percent < 0" : " percent > 1"));
    return false;
}

void SmoothBarUI::SmoothSetFillAmount(float fillAmount) {
    // The result is ignored on purpose of control flow: a bad value is logged, and its clamped
    // form is still used.
    CheckRange(fillAmount);
    _targetFillAmount = engine::Mathf::Clamp01(fillAmount);
    _currentTime = 0;
    _isAnim = true;
}

void SmoothBarUI::SetFillAmount(float fillAmount) {
    _imgFillSmooth->SetFillAmount(fillAmount);
    _targetFillAmount = engine::Mathf::Clamp01(fillAmount);
    _isAnim = false;
}

void SmoothBarUI::Update() {
    if (!_isAnim) return;
    const float dt = engine::Time::deltaTime();
    _currentTime += dt;
    if (_currentTime <= _delayToSmooth) return;
    const float fill =
        engine::Mathf::MoveTowards(_imgFillSmooth->fillAmount(), _targetFillAmount, _smoothSpeed * dt);
    _imgFillSmooth->SetFillAmount(fill);
    // The exact comparison works because MoveTowards returns the target itself once it is within
    // one step.
    if (fill == _targetFillAmount) _isAnim = false;
}

}  // namespace framework
