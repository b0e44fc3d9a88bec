#include "engine/render/EffectsPainter.h"

#include <cmath>

namespace engine {

void EffectsPainter::PaintImage(SDL_Renderer* renderer, ImagePaint& p) {
    if (p.vertices.empty() || p.color.a <= 0) return;
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255)); };
    const SDL_Color c{byte(p.color.r), byte(p.color.g), byte(p.color.b), byte(p.color.a)};
    for (auto& v : p.vertices) v.color = c;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, p.texture, p.vertices.data(), static_cast<int>(p.vertices.size()), p.indices.data(),
                       static_cast<int>(p.indices.size()));
}

}  // namespace engine
