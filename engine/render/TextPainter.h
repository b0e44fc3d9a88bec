#pragma once
// Lays texts out and draws them: rich-text runs split by the font chain, words wrapped at the
// rectangle's width (or one line cut with an ellipsis), lines aligned and truncated as the Text asks, each
// piece drawn as a quad through the element's transform (so rotation and scale apply) from a texture shared
// by every Text that shows the same piece (TextTextures). Layouts are kept per Text while it does not change,
// and dropped when unused for a while.
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FontChain.h"
#include "engine/render/TextTextures.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIGraph.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Text;
class FrameHash;

class TextPainter {
public:
    explicit TextPainter(SDL_Renderer* renderer);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // A frame of the renderer begins: layouts recorded or drawn from now on count as used in `frame`.
    void BeginFrame(std::int64_t frame) { _frame = frame; }
    // Adds to `hash` all that decides the pixels of a text element (what Paint would draw), lays it out
    // when it changed, keeps its layout as used, and returns the screen rectangle (whole pixels, y down
    // from a screen `screenHeight` high) outside which Paint draws nothing.
    SDL_Rect Record(const Text& text, const UIElement& element, float alpha, FrameHash& hash, int screenHeight);
    // Draws a text element; `alpha` is the inherited group alpha, `screenHeight` flips y for SDL.
    void Paint(const Text& text, const UIElement& element, float alpha, int screenHeight);
    // Forgets layouts not used for `frames` frames, then the piece textures no layout holds.
    void EndFrame(std::int64_t frames = 120);
    FontChain& fonts() { return _fonts; }
    TextTextures& textures() { return _textures; }

    struct Piece {
        std::string text;
        TextStyle style;
        int family = 0;
        float x = 0, y = 0;  // top-left in layout pixels, from the rectangle's top-left
        int w = 0, h = 0;
        int pixelSize = 0;
        int textureW = 0, textureH = 0;  // the rendered texture's size (may differ from the measured one)
        // The piece rendered in a colour: its fill, outline and shadow as last drawn.
        struct Skin {
            std::shared_ptr<const TextTextures::Texture> texture;
            std::uint32_t rgb = 0;
        };
        Skin fill, outline, shadow;
        int outlinePx = 0;
    };
    struct Layout {
        std::string key;
        std::vector<Piece> pieces;
        std::int64_t lastUsed = 0;
    };
    // The layout a text was last drawn with (what is on the screen of it), or null when it has not been
    // drawn.
    const Layout* LayoutOf(const Text& text) const;

private:
    // The text's layout for the element, laid out again when what decides it changed.
    Layout& LayoutFor(const Text& text, const UIElement& element);
    Layout Build(const Text& text, float pixelScale, float width, float height);
    // The pieces of a line longer than maxW (layout pixels) that fit with "…" after them, then the "…".
    std::vector<Piece> CutWithEllipsis(std::vector<Piece> pieces, float maxW, float pixelScale);
    // The piece's texture in a colour (its alpha left out), rendered when the piece has none in it yet.
    SDL_Texture* TextureOf(const Piece& piece, Piece::Skin& skin, int outlinePx, Color color);
    std::string KeyOf(const Text& text, float pixelScale, float width, float height) const;

    SDL_Renderer* _renderer;
    FontChain _fonts;
    TextTextures _textures;
    std::unordered_map<int, Layout> _layouts;  // by the Text's instance id
    std::int64_t _frame = 0;
};

}  // namespace engine
