#pragma once
// The base of the card-art shader's effect controllers: the material it works on, the main picture, and
// the effect's on/off switch.
#include <memory>
#include <string>

#include "engine/materials/CardEffects.h"
#include "engine/materials/Material.h"
#include "framework/effects/InterpolateControllerAsync.h"
#include "framework/effects/ShaderProperty.h"

namespace framework {

class AbstractShaderController {
public:
    explicit AbstractShaderController(std::shared_ptr<engine::Material> mat)
        : material(mat), MainTex(mat, PropertyId<engine::CardEffects::MainTex>()) {}
    virtual ~AbstractShaderController() = default;

    const std::shared_ptr<engine::Material> material;
    const ShaderProperty<std::string> MainTex;

    virtual const ShaderProperty<bool>& Enabled() const = 0;
    void SetMainTexture(const std::string& mainTexture) const { MainTex.SetValue(mainTexture); }
};

// The base of the three animated effects: SetInterpolate writes their interpolation property, and
// InterpolateController animates it.
class AbstractInterpolatedShaderController : public AbstractShaderController {
public:
    AbstractInterpolatedShaderController(std::shared_ptr<engine::Material> mat, int interpolateId)
        : AbstractShaderController(mat),
          Interpolate(mat, interpolateId),
          InterpolateController([this](float n) { SetInterpolate(n); }) {}

    const ShaderProperty<float> Interpolate;
    InterpolateControllerAsync InterpolateController;

    void SetInterpolate(float n) const { Interpolate.SetValue(n); }
};

}  // namespace framework
