#pragma once
// The effect controllers of one card-art material (one card or reward picture): one controller per effect
// of the shader, listed in the order colour image, add image, hologram, dissolve, glare, select, mask.
#include <memory>
#include <vector>

#include "engine/materials/Material.h"
#include "framework/effects/AddImageShaderController.h"
#include "framework/effects/ColorImageShaderController.h"
#include "framework/effects/DissolveShaderController.h"
#include "framework/effects/GlareShaderController.h"
#include "framework/effects/HologramShaderController.h"
#include "framework/effects/MaskShaderController.h"
#include "framework/effects/SelectShaderController.h"

namespace framework {

class ShadersManager {
public:
    explicit ShadersManager(std::shared_ptr<engine::Material> material);
    ShadersManager(const ShadersManager&) = delete;
    ShadersManager& operator=(const ShadersManager&) = delete;

    const std::shared_ptr<engine::Material> _material;
    ColorImageShaderController colorImage;
    AddImageShaderController addImage;
    HologramShaderController hologram;
    DissolveShaderController dissolve;
    GlareShaderController glare;
    SelectShaderController select;
    MaskShaderController mask;
    const std::vector<AbstractShaderController*> _shaders;

    // Switches every effect off, in list order.
    void DisableAll() const;
    // The first listed controller of kind T, or nullptr.
    template <class T>
    T* Find() const {
        for (auto* s : _shaders)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }
};

}  // namespace framework
