#pragma once
// Draws the UI through SDL2: into a resizable portrait window, or headless into an off-screen surface
// of a fixed size (no display needed). Add it to the world after the EventSystem; at the render point
// of every frame it rebuilds the UI graph and draws it (images through EffectsPainter, texts through
// TextPainter), with clipping, rotation, colour and alpha. Either kind can save a PNG screenshot.
// In a window it is also the input source: mouse, keys and typed text go to Input, a resize sets the
// Screen, closing the window quits the world, focus and minimising reach the application events.
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace engine {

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
    bool headless = true;
    int width = 540;  // pixels: the window's first size, or the surface's size
    int height = 960;
    std::string title = "Card Battle";
    Color background{0.07f, 0.08f, 0.11f, 1};
};

class Renderer : public FrameSystem, public IInputSource {
public:
    // Throws RenderError when SDL cannot make the window or the surface.
    explicit Renderer(RendererOptions options = {});
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Render() override;
    // Without an EventSystem nobody applies input: the window's events are still read here, so that
    // closing or resizing it works.
    void PlatformEvents() override;
    void PumpInput() override;

    // Draws the current UI now (layout included) without showing it.
    void DrawFrame();
    // Draws the current UI and saves it as a PNG; false (and an error in the log) when it fails.
    bool SaveScreenshot(const std::filesystem::path& file);
    // The drawn pixels as 0xAARRGGBB, row by row from the top; for tests.
    std::vector<std::uint32_t> ReadPixels();

    bool headless() const { return _options.headless; }
    int width() const { return _width; }
    int height() const { return _height; }
    // A new size for the surface or the window.
    void Resize(int width, int height);
    int graphicsDrawn() const { return _drawn; }
    SDL_Renderer* sdlRenderer() const { return _renderer; }

private:
    void UpdateSize();
    void PaintImage(const Image& image, const UIElement& e, float alpha);
    void HandleWindowEvent(const void* sdlEvent);
    // Lets the card effects draw the pictures their materials name, from this renderer's texture cache.
    void InstallTextureSource();

    RendererOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<TextPainter> _text;
    std::map<std::string, std::shared_ptr<Sprite>> _materialPictures;
    int _width = 0, _height = 0;
    int _drawn = 0;
    bool _videoInit = false;
};

}  // namespace engine
