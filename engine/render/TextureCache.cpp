/*
 * Loads sprite images into SDL textures and keeps each one, under its file path and raster height,
 * until the cache is destroyed. Get is the way in: it looks the key up, loads the file on a miss,
 * falls back to one shared placeholder when that fails, and copies the size recorded for the file
 * into the sprite.
 */
#include "engine/render/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

TextureCache::~TextureCache() {
    // Failed files all point at the one placeholder, so it is skipped here and destroyed once
    // below.
    for (auto& [key, t] : _textures)
        if (t && t != _placeholder) SDL_DestroyTexture(t);
    if (_placeholder) SDL_DestroyTexture(_placeholder);
}

SDL_Texture* TextureCache::placeholder() {
    if (_placeholder) return _placeholder;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            px[y * (s->pitch / 4) + x] = ((x / 4 + y / 4) % 2) ? 0xFF000000u : 0xFFFF00FFu;
    _placeholder = SDL_CreateTextureFromSurface(_renderer, s);
    SDL_FreeSurface(s);
    return _placeholder;
}

SDL_Texture* TextureCache::Get(Sprite& sprite, float pixelHeight) {
    const std::string file = sprite.file().string();
    const bool svg = sprite.file().extension() == ".svg";
    // Bitmaps use bucket 0. SVGs take the first power of two from 32 up that reaches the height,
    // at most 1024: 100 gives 128, 3000 gives 1024.
    int bucket = 0;
    if (svg) {
        bucket = 32;
        while (bucket < pixelHeight && bucket < 1024) bucket *= 2;
    }
    const auto key = std::make_pair(file, bucket);
    if (auto it = _textures.find(key); it != _textures.end()) {
        if (auto s = _sizes.find(file); s != _sizes.end()) sprite.SetSize(s->second);
        return it->second;
    }
    SDL_Surface* surface = nullptr;
    if (svg) {
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(rw, 0, bucket);
            SDL_RWclose(rw);
        }
    } else {
        surface = IMG_Load(file.c_str());
    }
    SDL_Texture* t = nullptr;
    if (surface) {
        t = SDL_CreateTextureFromSurface(_renderer, surface);
        // An SVG keeps the size of its first raster, so a later bucket does not change the
        // sprite's size.
        if (!svg || !_sizes.count(file))
            _sizes[file] = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        SDL_FreeSurface(surface);
    }
    if (!t) {
        Log::Error("Sprite cannot be loaded, drawn as a placeholder: '" + sprite.name() + "' (" + file +
                   "): " + IMG_GetError());
        t = placeholder();
    }
    // The placeholder is stored too, so a failed key is neither loaded nor logged again.
    _textures[key] = t;
    if (auto s = _sizes.find(file); s != _sizes.end()) sprite.SetSize(s->second);
    return t;
}

}  // namespace engine
