#pragma once
// Colours the main colour ("_Color") of a renderer's material, at once or by a fade. With
// _createInstanceMaterial (the default) the renderer gets a copy of its material of its own when this is
// created, so that two renderers sharing a material fade independently. The UI's renderers have one
// material slot, so the material index must be 0.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/materials/Material.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/AbstractMonoColorManager.h"

namespace framework {

class MeshColorManager : public AbstractMonoColorManager {
public:
    static constexpr const char* MAIN_COLOR = "_Color";

    void Configure(engine::Graphic* meshRenderer, int materialIndex = 0, bool createInstanceMaterial = true) {
        _meshRenderer = meshRenderer;
        _materialIndex = materialIndex;
        _createInstanceMaterial = createInstanceMaterial;
    }
    const std::shared_ptr<engine::Material>& Material() const { return _material; }

protected:
    void Awake() override;
    engine::Color GetCurrent() override { return _material->GetColor(MAIN_COLOR); }
    void OnChanged(engine::Color color) override { _material->SetColor(MAIN_COLOR, color); }

private:
    engine::Ref<engine::Graphic> _meshRenderer;
    int _materialIndex = 0;
    bool _createInstanceMaterial = true;
    std::shared_ptr<engine::Material> _material;
};

}  // namespace framework
