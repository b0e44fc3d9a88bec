#pragma once
// The base of everything the UI draws (Image, Text): a colour, whether the pointer hits it, and a
// material slot. The drawn colour is color * tint (the tint belongs to Selectable state transitions)
// with the alpha of the CanvasGroups above multiplied in.
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/materials/Material.h"

namespace engine {

class RectTransform;
class Canvas;

class Graphic : public Behaviour {
public:
    ~Graphic() override;

    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    // The Selectable's state colour, multiplied into the drawn colour.
    Color tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }

    // The material this graphic draws with (shared, or its own copy); nullptr draws plainly.
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> m) { _material = std::move(m); }
    // Gives this graphic a copy of its material of its own (made from the shared one, or a default
    // "UI/Default" material) so that changes affect this graphic only; returns the copy.
    std::shared_ptr<Material> InstanceMaterial();

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

protected:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
    bool _ownMaterial = false;

private:
    friend class UIGraph;
    std::int64_t _graphStamp = -1;  // the UI graph build that last recorded it
};

}  // namespace engine
