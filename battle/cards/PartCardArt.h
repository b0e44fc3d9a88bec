#pragma once
// One tinted picture of a card's art; remembers the colour it had when made so it can go back to it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace battle {

class PartCardArt : public engine::Behaviour {
public:
    engine::Image* Img() const { return _img.TryGet(); }
    engine::Color DefaultColor() const { return _defaultColor; }

    // Designer wiring: the picture, whose current colour becomes the default.
    void SetImage(engine::Image* image) {
        _img = image;
        if (image) _defaultColor = image->color();
    }

private:
    engine::Ref<engine::Image> _img;
    engine::Color _defaultColor;
};

}  // namespace battle
