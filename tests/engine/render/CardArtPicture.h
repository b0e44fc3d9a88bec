#pragma once
// A card picture made on the spot for screenshot tests: a blue-to-violet gradient with a golden disc,
// written as a PNG file.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

namespace rendertest {

inline std::filesystem::path WriteCardArtPng(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 192, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const float t = static_cast<float>(y) / static_cast<float>(s->h);
            const float dx = static_cast<float>(x - 64), dy = static_cast<float>(y - 80);
            const bool disc = dx * dx + dy * dy < 36 * 36;
            const Uint8 r = disc ? 240 : static_cast<Uint8>(40 + 120 * t);
            const Uint8 g = disc ? 190 : static_cast<Uint8>(60 + 20 * t);
            const Uint8 b = disc ? 60 : static_cast<Uint8>(200 - 40 * t);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, r, g, b, 255);
        }
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    return file;
}

}  // namespace rendertest
