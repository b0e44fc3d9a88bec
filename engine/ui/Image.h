#pragma once
// A drawn picture: a sprite (or a plain rectangle without one) tinted by the colour, drawn stretched
// (Simple), nine-sliced (Sliced, by the sprite's border) or partly (Filled, by fill amount and method).
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type {
        Simple,  // the whole sprite stretched over the rectangle
        Sliced,  // corners kept, edges and centre stretched (sprite border)
        Filled,  // only fillAmount of the rectangle, by fillMethod from fillOrigin
    };
    enum class FillMethod {
        Horizontal,  // origin 0: from the left, 1: from the right
        Vertical,    // origin 0: from the bottom, 1: from the top
        Radial90,    // a quarter turn about a corner (origin 0..3: bottom-left, top-left, top-right,
                     // bottom-right)
        Radial180,   // a half turn about an edge's middle (origin 0..3: bottom, left, top, right)
        Radial360,   // a full turn about the centre (origin 0..3: bottom, right, top, left)
    };

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) { _sprite = std::move(s); }
    Type type() const { return _type; }
    void SetType(Type t) { _type = t; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int o) { _fillOrigin = o; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float f) { _fillAmount = Mathf::Clamp01(f); }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) { _fillClockwise = v; }
    // Keep the sprite's aspect ratio inside the rectangle (Simple and Filled).
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { _preserveAspect = v; }

private:
    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace engine
