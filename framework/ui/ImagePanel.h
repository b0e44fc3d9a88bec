#pragma once
// A panel that shows and hides by fading the colour of an image; it raises its event at once, without
// waiting for the fade, and stays active while hidden.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/ui/ImageColorManager.h"
#include "framework/ui/VisualPanel.h"

namespace framework {

class ImagePanel : public VisualPanel {
public:
    void SetColorManager(ImageColorManager* manager) { _imageColorManager = manager; }
    void SetShowing(engine::Color color, float time) {
        _colorShow = color;
        _timeShowing = time;
    }
    void SetHiding(engine::Color color, float time) {
        _colorHide = color;
        _timeHiding = time;
    }

protected:
    void ShowVisual() override { _imageColorManager->ChangeColorTo(_colorShow, _timeShowing); }
    void HideVisual() override { _imageColorManager->ChangeColorTo(_colorHide, _timeHiding); }

private:
    engine::Ref<ImageColorManager> _imageColorManager;
    engine::Color _colorShow{1, 1, 1, 1};
    float _timeShowing = 0.1f;
    engine::Color _colorHide{1, 1, 1, 0};
    float _timeHiding = 0.1f;
};

}  // namespace framework
