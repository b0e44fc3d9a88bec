#pragma once
// Draws the UI through SDL2: into a GameWindow (the accelerated renderer when the window has one, else
// software), or headless into an off-screen surface of a fixed size (software, no display needed). Add
// it to the world after the EventSystem (and the window); at the render point of every frame it
// rebuilds the UI graph and draws it (images through EffectsPainter, texts through TextPainter), with
// clipping, rotation, colour and alpha. Either kind can save a PNG screenshot.
//
// What changed is drawn, nothing more: each frame first records its draw list (every graphic with all
// that decides its pixels, the card effects' moving parts at this frame's time included) as a hash per
// graphic. A frame whose list is the same as the last drawn one is neither drawn nor presented (the
// window keeps showing it, the surface keeps its pixels), unless the window lost its pixels. When only
// the end of the list changes, the unchanged beginning is kept as a layer and drawn as one copy.
// Where the target keeps its pixels between frames (the off-screen surface, a software-drawn window),
// a frame in which only small parts changed is drawn only there: the screen rectangles of the graphics
// that changed, came or went (as they were and as they are) are redrawn, from the layer and the
// graphics after it that reach into them, and the rest of the target is left as it was.
// A screenshot always draws.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "engine/core/World.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class GameWindow;
class TextPainter;
class Sprite;
class TextureCache;
struct UIElement;
class Image;
class Text;

class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RendererOptions {
    bool headless = true;  // draw into an off-screen surface (a renderer for a window is given the window)
    int width = 540;       // pixels: the off-screen surface's size
    int height = 960;
    std::string title = "Card Battle";  // not read by the renderer: the window has its own (WindowOptions)
    Color background{0.07f, 0.08f, 0.11f, 1};
};

class Renderer : public FrameSystem {
public:
    // Off-screen. Throws RenderError when SDL cannot make the surface, or when the options ask for a
    // window (make the GameWindow and hand it over instead).
    explicit Renderer(RendererOptions options = {});
    // Into the window; reads only the background from the options. Throws RenderError without a renderer.
    explicit Renderer(std::shared_ptr<GameWindow> window, RendererOptions options = {});
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the frame when its draw list changed and shows it in the window.
    void Render() override;

    // Draws the current UI now (layout included) without showing it. Returns false, having drawn
    // nothing, when the frame would be the same as the last drawn one, unless `always`.
    bool DrawFrame(bool always = false);
    // Draws the current UI and saves it as a PNG; false (and an error in the log) when it fails.
    bool SaveScreenshot(const std::filesystem::path& file);
    // The drawn pixels as 0xAARRGGBB, row by row from the top; for tests.
    std::vector<std::uint32_t> ReadPixels();

    bool headless() const { return !_window; }
    int width() const { return _width; }
    int height() const { return _height; }
    // A new size for the surface or the window.
    void Resize(int width, int height);
    // The graphics of the last frame.
    int graphicsDrawn() const { return _drawn; }
    // Frames drawn, and shown in the window, since the renderer was made.
    std::int64_t framesDrawn() const { return _framesDrawn; }
    std::int64_t framesPresented() const { return _framesPresented; }
    // Graphics drawn one by one (not from the kept layer) since the renderer was made.
    std::int64_t graphicsPainted() const { return _painted; }
    SDL_Renderer* sdlRenderer() const { return _renderer; }
    TextPainter& textPainter() { return *_text; }

private:
    struct DrawCommand;  // one graphic of the frame's draw list

    void MakePainters();
    void UpdateSize();
    // Adds the graphics of one drawing order (the UI graph's, canvases by their order) to the frame's
    // draw list, each with its hash.
    void RecordList(const std::vector<int>& drawOrder);
    void RecordImage(const Image& image, const UIElement& e, float alpha, DrawCommand& command);
    // Draws the commands [from, to) of the frame's draw list; only inside `region` when one is given.
    void PaintList(std::size_t from, std::size_t to, const SDL_Rect* region = nullptr);
    // The screen rectangles where this frame differs from the last drawn one (merged, on the screen); false
    // when the frame is to be drawn whole (much of it changed, the order of the graphics changed).
    bool FindChanges();
    // Draws the changed rectangles of the frame (a target that keeps its pixels), from the layer when it
    // holds the start of the list.
    void PaintChanges(std::size_t from);
    // Draws the frame, `stable` commands at its start being the same as in the last drawn frame: whole, or
    // only where it changed.
    void PaintFrame(std::size_t stable, bool changesOnly);
    void Clear();
    // Clears the target before the commands from `first` on are drawn, unless the first covers it all.
    void ClearFor(std::size_t first);
    void DropLayer();
    // Lets the card effects draw the pictures their materials name, from this renderer's texture cache.
    void InstallTextureSource();

    RendererOptions _options;
    std::shared_ptr<GameWindow> _window;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<TextPainter> _text;
    std::map<std::string, std::shared_ptr<Sprite>> _materialPictures;
    int _width = 0, _height = 0;
    int _drawn = 0;

    std::vector<DrawCommand> _commands;  // this frame's draw list (the first _count are in use)
    std::size_t _count = 0;
    std::vector<std::uint64_t> _prefix;      // hash of the frame up to each command
    std::vector<std::uint64_t> _lastHashes;  // the commands of the last drawn frame
    // The graphics of the last drawn frame by instance id: their hash and screen rectangle, and their place
    // in its list.
    struct Drawn {
        std::uint64_t hash = 0;
        SDL_Rect box{};
        std::size_t index = 0;
    };
    std::unordered_map<int, Drawn> _lastDrawn, _nowDrawn;
    std::vector<SDL_Rect> _changes;  // where this frame differs from the last drawn one
    bool _keepsPixels = false;       // the target keeps its pixels from one frame to the next
    std::uint64_t _lastFrame = 0;
    bool _haveLast = false;
    std::int64_t _seenExposures = 0;
    SDL_Texture* _layer = nullptr;  // the first _layerCount commands of the frame, drawn
    std::size_t _layerCount = 0;
    std::uint64_t _layerHash = 0;
    std::size_t _lastStable = 0;  // the unchanged start of the last drawn frame
    int _lastChanged = 0;         // the graphic after it (its instance id), 0 when all stayed
    std::int64_t _framesDrawn = 0, _framesPresented = 0, _painted = 0;
};

}  // namespace engine
