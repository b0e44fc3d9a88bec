/*
 * Binds one effect's picture, size, place and switch to typed properties of a shared material.
 * Setting a property writes to that material, so the controller keeps no copy of the values.
 */
#pragma once
// A second picture drawn over the card picture, sized and placed in fractions of the card.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "framework/effects/AbstractShaderController.h"

namespace framework {

class AddImageShaderController : public AbstractShaderController {
    const ShaderProperty<bool> _enabled;

public:
    explicit AddImageShaderController(std::shared_ptr<engine::Material> mat)
        : AbstractShaderController(mat),
          _enabled(mat, PropertyId<engine::CardEffects::AddImage_Enabled>()),
          Texture(mat, PropertyId<engine::CardEffects::AddImage_Texture>()),
          Width(mat, PropertyId<engine::CardEffects::AddImage_Width>()),
          Height(mat, PropertyId<engine::CardEffects::AddImage_Height>()),
          Position(mat, PropertyId<engine::CardEffects::AddImage_Position>()) {}

    const ShaderProperty<std::string> Texture;
    const ShaderProperty<float> Width;
    const ShaderProperty<float> Height;
    // Uses x and y of a vector property; each write sets z and w to 0.
    const ShaderProperty<engine::Vector2> Position;
    // Lets ShadersManager switch the effect off through the base class, without knowing its kind.
    const ShaderProperty<bool>& Enabled() const override { return _enabled; }
};

}  // namespace framework
