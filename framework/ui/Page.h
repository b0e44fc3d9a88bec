#pragma once
// One page of a picture book, curled by its own turn t from 0 (flat) to 1 (turned): a mask slides and
// turns across the page, the page's back shows through it, and a shadow follows the fold.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace framework {

class Page : public engine::Behaviour {
public:
    struct Parts {
        engine::RectTransform* page = nullptr;  // the page's own rectangle
        engine::RectTransform* mask = nullptr;
        engine::RectTransform* front = nullptr;
        engine::RectTransform* back = nullptr;
        engine::RectTransform* backChild = nullptr;
        engine::RectTransform* shadow = nullptr;
        engine::RectTransform* shadowBackMask = nullptr;
        engine::RectTransform* shadowBack = nullptr;
        engine::Image* frontImage = nullptr;
        engine::Image* backImage = nullptr;
        engine::Image* shadowBackImage = nullptr;
    };
    void Configure(const Parts& parts, engine::AnimationCurve alphaBackShadowCurve);

    float CurrentInterpolate() const { return _currentInterpolate; }
    void Interpolate(float t);
    void SetFrontImageColor(engine::Color color) { _frontImage->SetColor(color); }
    void SetBackImageColor(engine::Color color) { _backImage->SetColor(color); }
    engine::RectTransform* PageRect() const { return _page.TryGet(); }

private:
    void Refresh();

    float _currentInterpolate = 0;
    engine::Ref<engine::RectTransform> _page, _mask, _front, _back, _backChild, _shadow, _shadowBackMask,
        _shadowBack;
    engine::Ref<engine::Image> _frontImage, _backImage, _shadowBackImage;
    engine::AnimationCurve _alphaBackShadowCurve;
};

}  // namespace framework
