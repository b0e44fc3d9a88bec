#pragma once
// The one place where an Image reaches the screen. The renderer hands over the image's mesh (already
// in screen pixels, y down, with texture coordinates), its sprite texture, its final colour (colour *
// state tint * group alpha) and its material; the painter decides how they are drawn.
// For now it applies the colour and alpha only. The card effects of materials (tint, dissolve, glare,
// outline, mask, hologram) are drawn here, from the material's properties.
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Math.h"
#include "engine/materials/Material.h"

namespace engine {

class Image;

struct ImagePaint {
    const Image* image = nullptr;          // the image being drawn
    std::vector<SDL_Vertex> vertices;      // screen pixels (y down) and texture coordinates; colour unset
    std::vector<int> indices;              // triangles
    SDL_Texture* texture = nullptr;        // the sprite, or nullptr for a plain colour
    Color color;                           // final colour, alpha included
    const Material* material = nullptr;    // the image's material, or nullptr
    SDL_FRect bounds{};                    // screen bounds of the image's rectangle (y down)
};

class EffectsPainter {
public:
    static void PaintImage(SDL_Renderer* renderer, ImagePaint& paint);
};

}  // namespace engine
