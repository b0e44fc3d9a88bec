#pragma once
// The one place where an Image reaches the screen. The renderer hands over the image's mesh (already
// in screen pixels, y down, with texture coordinates), its sprite texture, its final colour (colour *
// state tint * group alpha) and its material; the painter decides how they are drawn.
// An image without a material, or whose material has no card effect on, is drawn as its mesh in its
// colour. A card-art material's effects (CardEffects: tint, added picture, hologram, dissolve, glare,
// select outline, mask) are drawn approximately, as the steps CardEffectsPlan works out: the mask clips
// (inside any clip already set), the select outline lies around the image outside the clip.
#include <functional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Math.h"
#include "engine/materials/Material.h"

namespace engine {

class Image;
class FrameHash;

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
    // Gives the texture of a picture resource (a material's texture property) drawn `pixelHeight` high,
    // or nullptr; the renderer sets it. Without one an added picture is not drawn.
    using TextureSource = std::function<SDL_Texture*(const std::string& resource, float pixelHeight)>;
    static void SetTextureSource(TextureSource source);

    // Adds to `hash` all that decides the pixels PaintImage would draw (the effects' moving parts at
    // this frame's time included); the texture's identity is the caller's to add. `box` becomes the
    // screen rectangle (whole pixels) outside which PaintImage draws nothing (empty when it draws nothing).
    static void Record(const ImagePaint& paint, FrameHash& hash, SDL_Rect& box);
    static void PaintImage(SDL_Renderer* renderer, ImagePaint& paint);
    // Whether PaintImage sets every pixel of a target of that size (0,0 at its top-left) to one opaque
    // colour, whatever was there before (a backdrop).
    static bool Covers(const ImagePaint& paint, int width, int height);
};

}  // namespace engine
