#pragma once
// A plain progress bar: the fill of one image.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace framework {

class ProgressBar : public engine::Behaviour {
public:
    void SetFillImage(engine::Image* imgFill) { _imgFill = imgFill; }
    void SetNormalizedProgress(float progress) { _imgFill->SetFillAmount(progress); }

private:
    engine::Ref<engine::Image> _imgFill;
};

}  // namespace framework
