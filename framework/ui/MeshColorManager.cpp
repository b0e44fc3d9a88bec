/*
 * Chooses, once at Awake, the material that the colour reads and writes then go to, so Configure
 * must have run before that.
 */
#include "framework/ui/MeshColorManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

namespace framework {

void MeshColorManager::Awake() {
    AbstractMonoColorManager::Awake();
    engine::Graphic* renderer = _meshRenderer.Get();
    if (_materialIndex != 0)
        throw std::out_of_range("Material index " + std::to_string(_materialIndex) + " of '" +
                                gameObject()->name() + "': its renderer has one material");
    _material = _createInstanceMaterial ? renderer->InstanceMaterial() : renderer->material();
    // A renderer without a material is given a new one, because GetCurrent and OnChanged
    // dereference _material unchecked.
    if (!_material) {
        renderer->SetMaterial(std::make_shared<engine::Material>());
        _material = renderer->material();
    }
}

}  // namespace framework
