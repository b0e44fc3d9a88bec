#pragma once
// What an animator's alpha and colour effects write to. A graphic (an image, a text, a canvas group)
// implements it; the animator finds it among the components of the animated object.
#include "engine/core/Math.h"

namespace engine {

class IAnimatedTarget {
public:
    virtual ~IAnimatedTarget() = default;
    virtual Color animatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;
};

}  // namespace engine
