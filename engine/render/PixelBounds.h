#pragma once
// The screen rectangle that holds every point and rectangle added (screen pixels, y down), in whole pixels
// with one pixel to spare on each side: what a graphic may draw, for redrawing only where a frame changed.
#include <SDL2/SDL_rect.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

class PixelBounds {
public:
    void Add(float x, float y) {
        _x0 = std::min(_x0, x);
        _y0 = std::min(_y0, y);
        _x1 = std::max(_x1, x);
        _y1 = std::max(_y1, y);
    }
    // An empty rectangle adds nothing.
    void Add(const Rect& r) {
        if (r.width <= 0 || r.height <= 0) return;
        Add(r.x, r.y);
        Add(r.xMax(), r.yMax());
    }
    bool empty() const { return _x1 < _x0 || _y1 < _y0; }
    // Empty (0 x 0) when nothing was added; a bound past the int range (a runaway transform) is held at it.
    SDL_Rect Box() const {
        if (empty()) return SDL_Rect{0, 0, 0, 0};
        auto whole = [](float v) {
            return static_cast<int>(std::clamp(v, -1e8f, 1e8f));
        };
        const int x0 = whole(std::floor(_x0)) - 1, y0 = whole(std::floor(_y0)) - 1;
        const int x1 = whole(std::ceil(_x1)) + 1, y1 = whole(std::ceil(_y1)) + 1;
        return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    }

private:
    static constexpr float kNone = 3e38f;
    float _x0 = kNone, _y0 = kNone, _x1 = -kNone, _y1 = -kNone;
};

}  // namespace engine
