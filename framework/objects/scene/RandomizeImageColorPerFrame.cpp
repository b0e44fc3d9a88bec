/*
 * Moves the image's colour towards the current target each frame. The repeater is stepped first,
 * so a target picked in this frame already steers this frame's colour.
 */
#include "framework/objects/scene/RandomizeImageColorPerFrame.h"

#include "engine/core/Time.h"
#include "framework/utils/ColorUtility.h"

namespace framework {

void RandomizeImageColorPerFrame::PickTarget() {
    _frames.SetMaxFrames(_rangeFrames.Random());
    _target = ColorUtility::Random(_colorFrom, _colorTo);
}

void RandomizeImageColorPerFrame::Update() {
    _frames.NextFrame();
    if (auto* img = _img.TryGet())
        img->SetColor(
            ColorUtility::Toward(img->color(), _target, _colorSpeedChagnge * engine::Time::deltaTime()));
}

}  // namespace framework
