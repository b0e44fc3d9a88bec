#pragma once
// Gives its animator a random playback speed from a designer range every time its object is enabled, so
// that identical decorations do not move in step.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/utils/NumberRange.h"

namespace framework {

class AutoSetSpeedAnimator : public engine::Behaviour {
public:
    void Configure(engine::Animator* animator, NumberRange<float> speedRange) {
        _animator = animator;
        _speedRange = speedRange;
    }
    void OnEnable() override { _animator->SetSpeed(_speedRange.Random()); }

private:
    engine::Ref<engine::Animator> _animator;
    NumberRange<float> _speedRange{1, 1};
};

}  // namespace framework
