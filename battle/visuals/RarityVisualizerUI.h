#pragma once
// A rarity's caption and colours on a card view (the lobby's card information).
#include "data/enums/Rarity.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace battle {

class RarityVisualizerUI : public engine::Behaviour {
public:
    // Caption = the rarity's caption in its colour x 1.5 (all four channels), fill = its colour at alpha
    // 80/255, body = its colour.
    void SwitchTo(data::Rarity rarity);

    // Designer wiring.
    void Configure(engine::Text* txtCaption, engine::Image* imgFill, engine::Image* imgBody) {
        _txtCaption = txtCaption;
        _imgFill = imgFill;
        _imgBody = imgBody;
    }

private:
    engine::Ref<engine::Text> _txtCaption;
    engine::Ref<engine::Image> _imgFill;
    engine::Ref<engine::Image> _imgBody;
};

}  // namespace battle
