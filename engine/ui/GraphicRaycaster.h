#pragma once
// Lets the pointer hit the graphics of the canvas it sits on (and of nested canvases without a raycaster
// of their own). A canvas without an enabled raycaster is drawn but never receives pointer events.
#include "engine/core/Behaviour.h"

namespace engine {

class GraphicRaycaster : public Behaviour {
public:
    // Graphics whose drawn alpha is below this are not hit (0: everything with raycastTarget is hit).
    float alphaThreshold() const { return _alphaThreshold; }
    void SetAlphaThreshold(float a) { _alphaThreshold = a; }

private:
    float _alphaThreshold = 0;
};

}  // namespace engine
