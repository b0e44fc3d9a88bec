#pragma once
// An image whose colour drifts: on its first frame, and then every k frames (k drawn anew each time from
// the range, both ends included), it picks a random target colour between two colours; every frame the
// colour moves towards the target by _colorSpeedChagnge times the frame's time.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/utils/NumberRange.h"
#include "framework/utils/RepeatersFramesToAction.h"

namespace framework {

class RandomizeImageColorPerFrame : public engine::Behaviour {
public:
    engine::Color _colorFrom{0, 0, 0, 1};
    engine::Color _colorTo{1, 1, 1, 1};
    engine::Ref<engine::Image> _img;
    float _colorSpeedChagnge = 0.05f;
    NumberRange<int> _rangeFrames{1, 1};

    engine::Color Target() const { return _target; }
    void Update() override;

private:
    void PickTarget();
    RepeatersFramesToAction _frames{1, [this] { PickTarget(); }};
    engine::Color _target;
};

}  // namespace framework
