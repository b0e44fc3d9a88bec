#pragma once
// The battle's end visual: a panel shown over the screen whose colour fades from one colour to another.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/ImageColorManager.h"

namespace battle {

class VisualEndGame : public engine::Behaviour {
public:
    // Shows the panel, sets the colour to ColorFrom at once and fades it to ColorTo.
    void Active();

    // Designer wiring.
    void Configure(framework::ImageColorManager* imageColorManager, framework::AbstractPanel* pnl,
                   engine::Color colorFrom, engine::Color colorTo, float changeColorTime) {
        _imageColorManager = imageColorManager;
        _pnl = pnl;
        _colorFrom = colorFrom;
        _colorTo = colorTo;
        _changeColorTime = changeColorTime;
    }

private:
    engine::Ref<framework::ImageColorManager> _imageColorManager;
    engine::Color _colorFrom;
    engine::Color _colorTo;
    float _changeColorTime = 1;
    engine::Ref<framework::AbstractPanel> _pnl;
};

}  // namespace battle
