/*
 * Gives a graphic its own material copy on request, finds its rectangle and canvas, and passes its
 * last graph stamp to the shared UIGraph on destruction.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraph.h"

namespace engine {

Graphic::~Graphic() { UIGraph::Shared().Forget(_graphStamp); }

std::shared_ptr<Material> Graphic::InstanceMaterial() {
    if (_ownMaterial && _material) return _material;
    _material = _material ? _material->Clone() : std::make_shared<Material>();
    // The name is filled in before the suffix, so a nameless material becomes "UI/Default
    // (Instance)".
    if (_material->name().empty()) _material->SetName("UI/Default");
    _material->SetName(_material->name() + " (Instance)");
    _ownMaterial = true;
    return _material;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace engine
