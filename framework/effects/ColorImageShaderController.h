/*
 * Gives typed access to the tint's colour and switch, whose values live in the material.
 */
#pragma once
// The colour tint laid over the card picture.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "framework/effects/AbstractShaderController.h"

namespace framework {

class ColorImageShaderController : public AbstractShaderController {
    // Written as the integer 1 or 0; only exactly 1 reads as true, so a stored 2 reads as off.
    const ShaderProperty<bool> _enabled;

public:
    explicit ColorImageShaderController(std::shared_ptr<engine::Material> mat)
        : AbstractShaderController(mat),
          _enabled(mat, PropertyId<engine::CardEffects::ColorImage_Enabled>()),
          Color(mat, PropertyId<engine::CardEffects::ColorImage_Color>()) {}

    const ShaderProperty<engine::Color> Color;
    const ShaderProperty<bool>& Enabled() const override { return _enabled; }
};

}  // namespace framework
