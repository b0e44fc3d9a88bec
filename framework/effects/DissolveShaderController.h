/*
 * Adds the effect's look and its switch to the animated base, which owns the interpolation
 * property. An animation writes only that property, so the switch has to be set separately.
 */
#pragma once
// The picture burning away as its interpolation runs from 0 (whole) to 1 (gone): a killed card.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "framework/effects/AbstractShaderController.h"

namespace framework {

class DissolveShaderController : public AbstractInterpolatedShaderController {
    const ShaderProperty<bool> _enabled;

public:
    // The id given to the base decides which material property the animation drives.
    explicit DissolveShaderController(std::shared_ptr<engine::Material> mat)
        : AbstractInterpolatedShaderController(mat, PropertyId<engine::CardEffects::Dissolve_Interpolate>()),
          _enabled(mat, PropertyId<engine::CardEffects::Dissolve_Enabled>()),
          Color(mat, PropertyId<engine::CardEffects::Dissolve_Color>()),
          Width(mat, PropertyId<engine::CardEffects::Dissolve_Width>()),
          Scale(mat, PropertyId<engine::CardEffects::Dissolve_Scale>()) {}

    // Const, yet settable: SetValue changes the material, not the property object.
    const ShaderProperty<engine::Color> Color;
    const ShaderProperty<float> Width;
    const ShaderProperty<float> Scale;
    const ShaderProperty<bool>& Enabled() const override { return _enabled; }
};

}  // namespace framework
