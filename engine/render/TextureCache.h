#pragma once
// Sprite textures by file, loaded through SDL_image (PNG, and SVG drawn at the size asked for). A file
// that is missing or cannot be decoded gets the placeholder (a magenta and black checkerboard) and one
// error in the log naming it.
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Sprite;

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a sprite drawn `pixelHeight` high (SVGs are drawn at a power of two near it).
    // Sets the sprite's size when it is first loaded.
    SDL_Texture* Get(Sprite& sprite, float pixelHeight);
    SDL_Texture* placeholder();
    bool IsPlaceholder(SDL_Texture* t) const { return t && t == _placeholder; }

private:
    SDL_Renderer* _renderer;
    std::map<std::pair<std::string, int>, SDL_Texture*> _textures;
    std::map<std::string, Vector2> _sizes;
    SDL_Texture* _placeholder = nullptr;
};

}  // namespace engine
