#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/EffectsPainter.h"
#include "engine/render/ImageMesh.h"
#include "engine/render/SdlKeys.h"
#include "engine/render/TextPainter.h"
#include "engine/core/Resources.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/input/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGraph.h"

namespace engine {

Renderer::Renderer(RendererOptions options) : _options(std::move(options)) {
    IMG_Init(IMG_INIT_PNG);
    if (_options.headless) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, _options.width),
                                                  std::max(1, _options.height), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!_surface) throw RenderError(std::string("Off-screen surface cannot be made: ") + SDL_GetError());
        _renderer = SDL_CreateSoftwareRenderer(_surface);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw RenderError(std::string("No display for the game window: ") + SDL_GetError());
        _videoInit = true;
        _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   _options.width, _options.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) {
            const std::string err = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw RenderError("The game window cannot be opened: " + err);
        }
        SDL_SetWindowMinimumSize(_window, 180, 320);
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) {
        const std::string err = SDL_GetError();
        if (_window) SDL_DestroyWindow(_window);
        if (_surface) SDL_FreeSurface(_surface);
        if (_videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError("No renderer: " + err);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _textures = std::make_unique<TextureCache>(_renderer);
    _text = std::make_unique<TextPainter>(_renderer);
    InstallTextureSource();
    UpdateSize();
    if (!_options.headless) {
        SDL_StartTextInput();
        Input::AddSource(this);
    }
}

void Renderer::InstallTextureSource() {
    EffectsPainter::SetTextureSource([this](const std::string& resource, float pixelHeight) -> SDL_Texture* {
        auto& sprite = _materialPictures[resource];
        if (!sprite) {
            try {
                sprite = Sprite::Load(resource);
            } catch (const ResourceNotFoundError& e) {
                Log::Error(e.what());
                sprite = Sprite::FromFile({}, resource);  // drawn as the placeholder from now on
            }
        }
        return _textures ? _textures->Get(*sprite, pixelHeight) : nullptr;
    });
}

Renderer::~Renderer() {
    EffectsPainter::SetTextureSource(nullptr);  // the source reads this renderer's cache
    Input::RemoveSource(this);
    _text.reset();
    _textures.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
    if (_videoInit) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last SDL user also lets go of what SDL keeps for the whole run (the desktop bus link).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    IMG_Quit();
}

void Renderer::UpdateSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _width = std::max(1, w);
    _height = std::max(1, h);
    Screen::SetResolution(_width, _height);
}

void Renderer::Resize(int w, int h) {
    if (_window) {
        SDL_SetWindowSize(_window, w, h);
        UpdateSize();
        return;
    }
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        if (s) SDL_FreeSurface(s);
        Log::Error(std::string("Off-screen surface cannot be resized: ") + SDL_GetError());
        return;
    }
    _text.reset();
    _textures.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
    _surface = s;
    _renderer = r;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _textures = std::make_unique<TextureCache>(_renderer);
    _text = std::make_unique<TextPainter>(_renderer);
    UpdateSize();
}

void Renderer::PlatformEvents() {
    if (_window && !EventSystem::current()) PumpInput();
}

void Renderer::Render() {
    DrawFrame();
    if (_window) SDL_RenderPresent(_renderer);
}

void Renderer::PaintImage(const Image& image, const UIElement& e, float alpha) {
    const Rect bounds = TransformedBounds(e.world, e.localRect);
    SDL_Texture* texture = nullptr;
    Vector2 spriteSize;
    if (auto& sprite = image.sprite()) {
        texture = _textures->Get(*sprite, bounds.height);
        spriteSize = sprite->size();
    }
    // Kept between images so that their buffers are not allocated again for every image of every frame.
    static thread_local std::vector<MeshVertex> mesh;
    static thread_local ImagePaint paint;
    ImageMesh::Build(image, e.localRect, spriteSize, mesh, paint.indices);
    if (paint.indices.empty()) return;
    paint.image = &image;
    paint.texture = texture;
    paint.material = image.material().get();
    const Color c = image.color(), t = image.tint();
    paint.color = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * alpha};
    paint.bounds = {bounds.x, static_cast<float>(_height) - bounds.yMax(), bounds.width, bounds.height};
    paint.vertices.clear();
    for (auto& m : mesh) {
        const Vector2 p = e.world.Apply(m.position);
        paint.vertices.push_back(
            SDL_Vertex{{p.x, static_cast<float>(_height) - p.y}, {255, 255, 255, 255}, {m.uv.x, m.uv.y}});
    }
    EffectsPainter::PaintImage(_renderer, paint);
    paint.image = nullptr;  // it keeps no pointer to the image, its material or texture once drawn
    paint.material = nullptr;
    paint.texture = nullptr;
}

void Renderer::DrawFrame() {
    if (World::HasCurrent()) UIGraph::Shared().Build(World::Current());
    UpdateSize();
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255)); };
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, byte(_options.background.r), byte(_options.background.g),
                           byte(_options.background.b), 255);
    SDL_RenderClear(_renderer);
    _drawn = 0;
    const auto& graph = UIGraph::Shared();
    for (int index : graph.drawOrder()) {
        const auto& e = graph.elements()[static_cast<std::size_t>(index)];
        if (e.alpha <= 0) continue;
        if (e.clipped) {
            if (e.clip.width <= 0 || e.clip.height <= 0) continue;
            const int x0 = static_cast<int>(std::floor(e.clip.x)),
                      x1 = static_cast<int>(std::ceil(e.clip.xMax()));
            const int y0 = static_cast<int>(std::floor(static_cast<float>(_height) - e.clip.yMax()));
            const int y1 = static_cast<int>(std::ceil(static_cast<float>(_height) - e.clip.y));
            const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderSetClipRect(_renderer, &clip);
        } else {
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        if (auto* img = dynamic_cast<const Image*>(e.graphic))
            PaintImage(*img, e, e.alpha);
        else if (auto* txt = dynamic_cast<const Text*>(e.graphic))
            _text->Paint(*txt, e, e.alpha, _height);
        ++_drawn;
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    _text->Trim(Time::frameCount());
}

std::vector<std::uint32_t> Renderer::ReadPixels() {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), _width * 4) != 0) {
        Log::Error(std::string("Pixels cannot be read: ") + SDL_GetError());
        px.clear();
    }
    return px;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    DrawFrame();
    auto px = ReadPixels();
    if (_window) SDL_RenderPresent(_renderer);
    if (px.empty()) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), _width, _height, 32, _width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const bool ok = s && IMG_SavePNG(s, file.string().c_str()) == 0;
    if (!ok) Log::Error("Screenshot cannot be saved to " + file.string() + ": " + IMG_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

void Renderer::HandleWindowEvent(const void* raw) {
    const auto& ev = *static_cast<const SDL_WindowEvent*>(raw);
    auto* world = World::HasCurrent() ? &World::Current() : nullptr;
    switch (ev.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (world) world->SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (world) world->SendApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (world) world->SendApplicationPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (world) world->SendApplicationPause(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            if (world) world->Quit();
            break;
        default:
            break;
    }
}

void Renderer::PumpInput() {
    if (!_window) return;
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    const float sx = static_cast<float>(_width) / static_cast<float>(std::max(1, ww));
    const float sy = static_cast<float>(_height) / static_cast<float>(std::max(1, wh));
    auto toScreen = [&](int x, int y) {
        return Vector2{static_cast<float>(x) * sx, static_cast<float>(_height) - static_cast<float>(y) * sy};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (World::HasCurrent()) World::Current().Quit();
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(&e.window);
                break;
            case SDL_MOUSEMOTION:
                Input::QueueMouseMove(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                              : e.button.button == SDL_BUTTON_RIGHT  ? 1
                              : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                     : -1;
                if (b >= 0)
                    Input::QueueMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                                            toScreen(e.button.x, e.button.y));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!e.key.repeat)
                    if (KeyCode k = KeyFromSdl(e.key.keysym.sym); k != KeyCode::None)
                        Input::QueueKey(k, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                Input::QueueText(e.text.text);
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
