#pragma once
// Rendered pieces of text, shared by every Text that shows them: one texture per string, font family,
// pixel size, style (bold, italic), outline width and colour, rendered once. The colour is rendered in
// (the software renderer draws an untinted texture ten times faster than a tinted one); what may change
// from frame to frame, the alpha (fades, group alpha) and the state tint, is applied as the texture is
// drawn. A texture lives while a layout holds it; at the end of a frame the ones no layout holds any more
// are let go, so the cache stays as large as what is shown.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextTextures {
public:
    // One rendered piece; the SDL texture goes with it.
    class Texture {
    public:
        Texture(SDL_Texture* texture, int width, int height) : _texture(texture), _w(width), _h(height) {}
        ~Texture();
        Texture(const Texture&) = delete;
        Texture& operator=(const Texture&) = delete;
        SDL_Texture* texture() const { return _texture; }
        int width() const { return _w; }
        int height() const { return _h; }

    private:
        SDL_Texture* _texture;
        int _w, _h;
    };

    struct Key {
        std::string text;
        int family = 0;
        int pixelSize = 0;
        bool bold = false, italic = false;
        int outline = 0;               // pixels, 0 for the fill
        std::uint32_t rgb = 0xFFFFFF;  // the colour, 0xRRGGBB
    };

    explicit TextTextures(SDL_Renderer* renderer) : _renderer(renderer) {}
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The texture of a piece drawn with `font` (the font of the key), rendered now when no texture of the
    // same key exists; null for blank text or when rendering fails.
    std::shared_ptr<const Texture> Get(const Key& key, TTF_Font* font);
    // Lets go of the textures no layout holds any more.
    void EndFrame();

    std::size_t size() const { return _entries.size(); }
    // Pieces rendered since the cache was made (for tests and benchmarks).
    std::int64_t rendered() const { return _rendered; }

private:
    SDL_Renderer* _renderer;
    std::unordered_map<std::string, std::shared_ptr<const Texture>> _entries;
    std::int64_t _rendered = 0;
};

}  // namespace engine
