#pragma once
// A uniform way to colour anything: set a colour at once, or fade to it over time on a host behaviour, one
// step per frame. The owner turns onChangeColor into the actual colour change (an image, a material).
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace framework {

class ColorManager {
public:
    ColorManager(engine::Behaviour* host, std::function<engine::Color()> funcGetCurrent);
    ~ColorManager();
    ColorManager(const ColorManager&) = delete;
    ColorManager& operator=(const ColorManager&) = delete;

    // Every colour to apply.
    engine::EventView<engine::Color> OnChangeColor() {
        return engine::EventView<engine::Color>(onChangeColor);
    }

    // Raises onChangeColor at once; a running fade goes on and overwrites it at its next step.
    void SetColor(engine::Color color);
    // Stops the running fade and starts a new one from the colour shown now. The first step runs inside the
    // call; each step adds the frame's delta time and applies start + (target - start) * k with k clamped to
    // [0, 1], so the last step lands exactly on the target. A time of 0 or less sets the target at once.
    void ChangeColorTo(engine::Color targetColor, float time);
    bool IsFading() const { return _changeColorToCor.IsRunning(); }

private:
    static engine::Coroutine ChangeColorToCor(ColorManager* self, engine::Color start, engine::Color target,
                                              float time);
    void StopFade();

    engine::Event<engine::Color> onChangeColor;
    engine::Ref<engine::Behaviour> _host;
    std::function<engine::Color()> _funcGetCurrent;
    engine::CoroutineHandle _changeColorToCor;
};

}  // namespace framework
