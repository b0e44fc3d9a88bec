/*
 * Raises onChangeColor with a single colour or with the steps of a fade, which runs as a coroutine
 * on the host. ChangeColorTo, StopFade and the destructor share one handle, so a new fade replaces
 * the old one.
 */
#include "framework/ui/ColorManager.h"

#include "engine/core/Time.h"

namespace framework {

ColorManager::ColorManager(engine::Behaviour* host, std::function<engine::Color()> funcGetCurrent)
    : _host(host), _funcGetCurrent(std::move(funcGetCurrent)) {}

// The fade refers to this manager, so it must not outlive it.
ColorManager::~ColorManager() { StopFade(); }

void ColorManager::SetColor(engine::Color color) { onChangeColor.Invoke(color); }

void ColorManager::ChangeColorTo(engine::Color targetColor, float time) {
    // Needed for an immediate change too: a fade left running would overwrite the target at its
    // next step.
    StopFade();
    if (time <= 0) {
        onChangeColor.Invoke(targetColor);
        return;
    }
    _changeColorToCor = _host->StartCoroutine(ChangeColorToCor(this, _funcGetCurrent(), targetColor, time));
}

void ColorManager::StopFade() {
    if (auto* host = _host.TryGet()) host->StopCoroutine(_changeColorToCor);
    _changeColorToCor.Reset();
}

engine::Coroutine ColorManager::ChangeColorToCor(ColorManager* self, engine::Color start,
                                                 engine::Color target, float time) {
    float t = 0;
    while (t < time) {
        t += engine::Time::deltaTime();
        // ChangeColorTo lets only times above 0 through, so the division is valid. With time 0.1
        // and frames of 0.04, k is 0.4, 0.8 and then 1.2 clamped to 1.
        const float k = engine::Mathf::Clamp01(t / time);
        self->onChangeColor.Invoke(engine::Color::Lerp(start, target, k));
        co_await engine::NextFrame();
    }
}

}  // namespace framework
