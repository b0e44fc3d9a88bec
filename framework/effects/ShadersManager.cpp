/*
 * Builds the effect controllers on one shared material and keeps their addresses for group work.
 */
#include "framework/effects/ShadersManager.h"

namespace framework {

ShadersManager::ShadersManager(std::shared_ptr<engine::Material> material)
    : _material(material),
      colorImage(material),
      addImage(material),
      hologram(material),
      dissolve(material),
      glare(material),
      select(material),
      mask(material),
      _shaders{&colorImage, &addImage, &hologram, &dissolve, &glare, &select, &mask} {}

// Clears only the switches; colours, sizes and interpolation values stay as set.
void ShadersManager::DisableAll() const {
    for (auto* s : _shaders) s->Enabled().SetValue(false);
}

}  // namespace framework
