/*
 * Exposes the bands' settings and switch as material properties. It derives from the plain base,
 * so it has no interpolation property or controller.
 */
#pragma once
// Moving bands of colour across the card picture.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "framework/effects/AbstractShaderController.h"

namespace framework {

class HologramShaderController : public AbstractShaderController {
    const ShaderProperty<bool> _enabled;

public:
    // PropertyId looks each name up once per run, so making a controller for every card does not
    // repeat the lookups.
    explicit HologramShaderController(std::shared_ptr<engine::Material> mat)
        : AbstractShaderController(mat),
          _enabled(mat, PropertyId<engine::CardEffects::Hologram_Enabled>()),
          Tilling(mat, PropertyId<engine::CardEffects::Hologram_Tilling>()),
          Speed(mat, PropertyId<engine::CardEffects::Hologram_Speed>()),
          Color(mat, PropertyId<engine::CardEffects::Hologram_Color>()) {}

    const ShaderProperty<float> Tilling;
    const ShaderProperty<float> Speed;
    const ShaderProperty<engine::Color> Color;
    const ShaderProperty<bool>& Enabled() const override { return _enabled; }
};

}  // namespace framework
