/*
 * Ties the mask texture, its size and the switch to one material, each set independently of the
 * others.
 */
#pragma once
// Shows only a centred rectangle of the picture, through a mask texture.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "framework/effects/AbstractShaderController.h"

namespace framework {

class MaskShaderController : public AbstractShaderController {
    const ShaderProperty<bool> _enabled;

public:
    explicit MaskShaderController(std::shared_ptr<engine::Material> mat)
        : AbstractShaderController(mat),
          _enabled(mat, PropertyId<engine::CardEffects::Mask_Enabled>()),
          Mask(mat, PropertyId<engine::CardEffects::Mask_Mask>()),
          Width(mat, PropertyId<engine::CardEffects::Mask_Width>()),
          Height(mat, PropertyId<engine::CardEffects::Mask_Height>()) {}

    // Holds the texture resource's name, so the mask is changed by assigning another name.
    const ShaderProperty<std::string> Mask;
    const ShaderProperty<float> Width;
    const ShaderProperty<float> Height;
    // Returns a reference to a member, valid only while this controller exists.
    const ShaderProperty<bool>& Enabled() const override { return _enabled; }
};

}  // namespace framework
