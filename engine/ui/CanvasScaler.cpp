/*
 * Computes the canvas scale, falling back to 1 where a size is not positive and has no logarithm.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScale(Vector2 screen) const {
    if (_mode == ScaleMode::ConstantPixelSize) return _constantScale;
    if (_reference.x <= 0 || _reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Logarithms make opposite ratios cancel: 2 and 0.5 become 1 and -1, which at a match of 0.5
    // give a scale of 1.
    const float w = std::log2(screen.x / _reference.x);
    const float h = std::log2(screen.y / _reference.y);
    return std::pow(2.f, w + (h - w) * _match);
}

}  // namespace engine
