#pragma once
// A bright band sweeping across the picture as its interpolation runs from 0 to 1: a reward's shine.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "framework/effects/AbstractShaderController.h"

namespace framework {

class GlareShaderController : public AbstractInterpolatedShaderController {
    const ShaderProperty<bool> _enabled;

public:
    explicit GlareShaderController(std::shared_ptr<engine::Material> mat)
        : AbstractInterpolatedShaderController(mat, PropertyId<engine::CardEffects::Glare_Interpolate>()),
          _enabled(mat, PropertyId<engine::CardEffects::Glare_Enabled>()),
          Color(mat, PropertyId<engine::CardEffects::Glare_Color>()),
          Rotate(mat, PropertyId<engine::CardEffects::Glare_Rotate>()) {}

    const ShaderProperty<engine::Color> Color;
    const ShaderProperty<float> Rotate;
    const ShaderProperty<bool>& Enabled() const override { return _enabled; }
};

}  // namespace framework
