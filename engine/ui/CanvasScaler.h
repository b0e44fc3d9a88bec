#pragma once
// Scales a root canvas to the screen. With ScaleWithScreenSize the UI is laid out at the reference
// resolution (a portrait phone screen by default) and scaled by a blend of the width and height ratios:
// scale = 2^lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode {
        ConstantPixelSize,    // one UI unit is scaleFactor pixels whatever the screen
        ScaleWithScreenSize,  // the reference resolution is blended onto the screen (see above)
    };

    ScaleMode uiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode m) { _mode = m; }
    Vector2 referenceResolution() const { return _reference; }
    void SetReferenceResolution(Vector2 r) { _reference = r; }
    // 0 matches the width, 1 the height, values between blend them.
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = Mathf::Clamp01(m); }
    float scaleFactor() const { return _constantScale; }
    void SetScaleFactor(float s) { _constantScale = s > 0 ? s : 1; }

    // The scale for a screen of this size.
    float ComputeScale(Vector2 screen) const;

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    Vector2 _reference{1080, 1920};
    float _match = 0;
    float _constantScale = 1;
};

}  // namespace engine
