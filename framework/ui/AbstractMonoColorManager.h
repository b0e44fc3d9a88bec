#pragma once
// The base of behaviours that colour one thing through a ColorManager hosted on themselves: concrete kinds
// say how to read the colour shown now and how to apply a new one.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "framework/ui/ColorManager.h"

namespace framework {

class AbstractMonoColorManager : public engine::Behaviour {
public:
    void SetColor(engine::Color color);
    void ChangeColorTo(engine::Color targetColor, float time);
    bool IsFading() const { return _colorManager && _colorManager->IsFading(); }

protected:
    // Makes the colour manager; subclasses that override it call it first.
    void Awake() override;
    virtual engine::Color GetCurrent() = 0;
    virtual void OnChanged(engine::Color color) = 0;

private:
    void RequireAwake() const;
    std::unique_ptr<ColorManager> _colorManager;
};

}  // namespace framework
