#pragma once
// Per-child settings for the layout group above: leave the child out, or give it a preferred size.
#include "engine/core/Behaviour.h"

namespace engine {

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout() const { return _ignore; }
    void SetIgnoreLayout(bool v) { _ignore = v; }
    // Negative: not set (the child's own size is used).
    float preferredWidth() const { return _width; }
    void SetPreferredWidth(float w) { _width = w; }
    float preferredHeight() const { return _height; }
    void SetPreferredHeight(float h) { _height = h; }

private:
    bool _ignore = false;
    float _width = -1;
    float _height = -1;
};

}  // namespace engine
