#pragma once
// A fill bar that eases towards its value: after a new value it waits _delayToSmooth seconds, then moves
// by at most _smoothSpeed (fill fraction per second) per second until it lands exactly on the value. Each
// new value restarts the wait, so a bar that keeps receiving values waits until they stop. A value outside
// [0, 1] is logged ("1.2 percent > 1") and clamped, so the bar always settles.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace framework {

class SmoothBarUI : public engine::Behaviour {
public:
    void Configure(engine::Image* imgFillSmooth, float delayToSmooth = 1, float smoothSpeed = 0.01f) {
        _imgFillSmooth = imgFillSmooth;
        _delayToSmooth = delayToSmooth;
        _smoothSpeed = smoothSpeed;
    }

    void SmoothSetFillAmount(float fillAmount);
    // Sets the fill at once and ends any easing.
    void SetFillAmount(float fillAmount);
    float FillAmount() const { return _imgFillSmooth->fillAmount(); }
    void SetFillAmountColor(engine::Color color) { _imgFillSmooth->SetColor(color); }
    // The value the bar eases towards (the last one set).
    float TargetFillAmount() const { return _targetFillAmount; }
    bool IsAnimating() const { return _isAnim; }

    void Update() override;

    // Logs the range error of a fill value outside [0, 1]; true when it was inside.
    static bool CheckRange(float fillAmount);

private:
    engine::Ref<engine::Image> _imgFillSmooth;
    float _delayToSmooth = 1;
    float _smoothSpeed = 0.01f;
    float _currentTime = 0;
    float _targetFillAmount = 0;
    bool _isAnim = false;
};

}  // namespace framework
