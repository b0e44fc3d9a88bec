/*
 * Chooses the scaler's matching side from the window's shape, lays the canvas out at that scale,
 * then sizes the background from the result.
 */
#include "scenes/lobby/LobbyScreenFit.h"

#include <algorithm>

#include "engine/input/Screen.h"

namespace scenes {

using namespace engine;

void LobbyScreenFit::Fit() {
    auto* canvas = _canvas.TryGet();
    auto* scaler = _scaler.TryGet();
    if (!canvas || !scaler) return;
    const Vector2 reference = scaler->referenceResolution();
    const float screenAspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    scaler->SetMatchWidthOrHeight(screenAspect > reference.x / reference.y ? 1.f : 0.f);
    canvas->FitToScreen();
    if (auto* background = _background.TryGet()) {
        const Vector2 area = canvas->rectTransform()->size();
        background->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        background->SetAnchoredPosition({0, 0});
        // With _aspect 0.5625, a 1920 x 1080 window on a 1080 x 1920 reference gives a canvas of
        // about 3413 x 1920 and a background of about 3413 x 6068.
        background->SetSizeDelta({std::max(area.x, area.y * _aspect), std::max(area.y, area.x / _aspect)});
    }
}

}  // namespace scenes
