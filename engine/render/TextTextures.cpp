/*
 * Renders pieces of text into SDL textures and shares one among all callers with the same key,
 * until EndFrame finds it held by the cache alone.
 */
#include "engine/render/TextTextures.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace engine {

TextTextures::Texture::~Texture() {
    if (_texture) SDL_DestroyTexture(_texture);
}

std::shared_ptr<const TextTextures::Texture> TextTextures::Get(const Key& key, TTF_Font* font) {
    // Blank text has nothing to draw, so callers must accept null as a normal result.
    if (!font || key.text.find_first_not_of(" \t") == std::string::npos) return nullptr;
    std::string id = key.text;
    // Separates the text from the numbers, so a text ending in digits cannot run into the family.
    id += '\0';
    id += std::to_string(key.family) + '|' + std::to_string(key.pixelSize) + '|' + (key.bold ? 'b' : '-') +
          (key.italic ? 'i' : '-') + '|' + std::to_string(key.outline) + '|' + std::to_string(key.rgb);
    auto& entry = _entries[id];
    if (entry) return entry;
    const SDL_Color color{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                          static_cast<Uint8>(key.rgb), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, key.text.c_str(), color);
    SDL_Texture* t = s ? SDL_CreateTextureFromSurface(_renderer, s) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (!t) {
        // Removes the empty entry made by the lookup above, so a later call tries again.
        _entries.erase(id);
        return nullptr;
    }
    ++_rendered;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    entry = std::make_shared<const Texture>(t, w, h);
    return entry;
}

void TextTextures::EndFrame() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // A count of 1 is the cache's own pointer.
        if (it->second.use_count() == 1)
            it = _entries.erase(it);
        else
            ++it;
    }
}

}  // namespace engine
