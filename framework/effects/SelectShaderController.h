/*
 * Adds the outline's look and switch to the animated base. SetInterpolate and
 * InterpolateController write the same property, so a running animation replaces a directly set
 * strength on its next step.
 */
#pragma once
// The pulsing outline of a chosen spell target; its interpolation is the outline's strength.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "framework/effects/AbstractShaderController.h"

namespace framework {

class SelectShaderController : public AbstractInterpolatedShaderController {
    // Separate from the strength: switching off does not stop a running animation.
    const ShaderProperty<bool> _enabled;

public:
    explicit SelectShaderController(std::shared_ptr<engine::Material> mat)
        : AbstractInterpolatedShaderController(mat, PropertyId<engine::CardEffects::Select_Interpolate>()),
          _enabled(mat, PropertyId<engine::CardEffects::Select_Enabled>()),
          Color(mat, PropertyId<engine::CardEffects::Select_Color>()),
          Speed(mat, PropertyId<engine::CardEffects::Select_Speed>()) {}

    const ShaderProperty<engine::Color> Color;
    const ShaderProperty<float> Speed;
    const ShaderProperty<bool>& Enabled() const override { return _enabled; }
};

}  // namespace framework
