#pragma once
// Colours one UI image, at once or by a fade.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ui/AbstractMonoColorManager.h"

namespace framework {

class ImageColorManager : public AbstractMonoColorManager {
public:
    void SetImage(engine::Image* image) { _img = image; }

protected:
    engine::Color GetCurrent() override { return _img->color(); }
    void OnChanged(engine::Color color) override { _img->SetColor(color); }

private:
    engine::Ref<engine::Image> _img;
};

}  // namespace framework
