/*
 * Passes colour requests to a ColorManager, which reads the present colour through GetCurrent and
 * hands each new one back to OnChanged. That manager exists only from Awake on, so setting or
 * fading a colour must wait until then.
 */
#include "framework/ui/AbstractMonoColorManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace framework {

void AbstractMonoColorManager::Awake() {
    _colorManager = std::make_unique<ColorManager>(this, [this] { return GetCurrent(); });
    Own(_colorManager->OnChangeColor().Subscribe([this](engine::Color c) { OnChanged(c); }));
}

void AbstractMonoColorManager::RequireAwake() const {
    // Gives an error naming the object instead of a null dereference.
    if (!_colorManager)
        throw std::logic_error("Colour manager on '" + gameObject()->name() +
                               "' used before its object was active");
}

void AbstractMonoColorManager::SetColor(engine::Color color) {
    RequireAwake();
    _colorManager->SetColor(color);
}

void AbstractMonoColorManager::ChangeColorTo(engine::Color targetColor, float time) {
    RequireAwake();
    _colorManager->ChangeColorTo(targetColor, time);
}

}  // namespace framework
