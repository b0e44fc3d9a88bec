#pragma once
// Keeps the lobby whole in any window: the lobby is laid out for a portrait phone screen (the canvas
// scaler's reference), so the canvas matches the width on screens taller than that and the height on wider
// ones (a landscape window shows the portrait column in the middle, whole, scaled by the height). The
// background picture covers the whole canvas at its own proportions, cut at the edges rather than
// stretched. Fitted when created and again after every frame's changes, so a resized window follows.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace scenes {

class LobbyScreenFit : public engine::Behaviour {
public:
    // Designer wiring: the root canvas with its scaler, and the background with its width over height.
    void SetCanvas(engine::Canvas* canvas, engine::CanvasScaler* scaler) {
        _canvas = canvas;
        _scaler = scaler;
    }
    void SetBackground(engine::RectTransform* background, float widthOverHeight) {
        _background = background;
        if (widthOverHeight > 0) _aspect = widthOverHeight;
    }

    void Fit();

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasScaler> _scaler;
    engine::Ref<engine::RectTransform> _background;
    float _aspect = 9.f / 16;
};

}  // namespace scenes
