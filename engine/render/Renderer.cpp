/*
 * Draws the UI graph through SDL and avoids repeating work by comparing each frame with the last
 * drawn one. DrawFrame rebuilds the graph, RecordList turns it into hashed commands in screen
 * pixels, and PaintFrame then paints them whole or, when FindChanges allows it, only in the
 * changed rectangles. A texture layer can hold the start of the list between frames. The record of
 * the last frame is replaced only after painting, since the comparisons need the old one. Textures
 * and painters belong to one SDL renderer and are released before it.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/EffectsPainter.h"
#include "engine/render/FrameHash.h"
#include "engine/render/GameWindow.h"
#include "engine/render/ImageMesh.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGraph.h"

namespace engine {

// One slot of the draw list. Slots are reused from frame to frame so that the vectors in paint
// keep their memory, which means RecordList must reset what a graphic does not set. An old clip or
// paint may remain, but is read only when clipped or image says so.
struct Renderer::DrawCommand {
    int element = -1;  // in the UI graph
    int id = 0;        // the graphic's instance id
    const Image* image = nullptr;
    const Text* text = nullptr;
    float alpha = 1;  // inherited group alpha
    bool clipped = false;
    SDL_Rect clip{};   // pixels, y down
    ImagePaint paint;  // an image's mesh in screen pixels, colour and material
    std::uint64_t hash = 0;
    float area = 0;  // pixels its bounds cover, for the layer's worth
    SDL_Rect box{};  // the screen rectangle outside which it draws nothing
};

namespace {
// The kept layer is worth its copy of the whole screen once the graphics it saves cover half of it.
constexpr float kLayerWorth = 0.5f;
// A frame is drawn whole once its changes cover half of the screen.
constexpr float kChangesWorth = 0.5f;
// Changed rectangles nearer than this (pixels) are redrawn as one, and at most so many are drawn apart.
constexpr int kMergeGap = 16;
constexpr std::size_t kMostChanges = 12;

// True when less than gap pixels lie between the rectangles on both axes. With a gap of 16, a
// rectangle ending at x = 10 meets one starting at 25 but not one starting at 26.
bool Meet(const SDL_Rect& a, const SDL_Rect& b, int gap) {
    return a.x - gap < b.x + b.w && b.x - gap < a.x + a.w && a.y - gap < b.y + b.h && b.y - gap < a.y + a.h;
}
}  // namespace

Renderer::Renderer(RendererOptions options) : _options(std::move(options)) {
    if (!_options.headless)
        throw RenderError("A renderer for a window is made with the window (Renderer(GameWindow, options))");
    IMG_Init(IMG_INIT_PNG);
    _surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, _options.width), std::max(1, _options.height),
                                              32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) {
        IMG_Quit();
        throw RenderError(std::string("Off-screen surface cannot be made: ") + SDL_GetError());
    }
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        // The message is copied before the cleanup, which may change SDL's error text. The cleanup
        // is done by hand because a throwing constructor never reaches the destructor.
        const std::string err = SDL_GetError();
        SDL_FreeSurface(_surface);
        IMG_Quit();
        throw RenderError("No renderer: " + err);
    }
    _keepsPixels = true;
    MakePainters();
}

Renderer::Renderer(std::shared_ptr<GameWindow> window, RendererOptions options)
    : _options(std::move(options)), _window(std::move(window)) {
    _options.headless = false;
    IMG_Init(IMG_INIT_PNG);
    _renderer =
        SDL_CreateRenderer(_window->sdlWindow(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) _renderer = SDL_CreateRenderer(_window->sdlWindow(), -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        const std::string err = SDL_GetError();
        IMG_Quit();
        throw RenderError("No renderer: " + err);
    }
    // Exposures counted before this renderer existed are not losses of anything it drew.
    _seenExposures = _window->exposures();
    // A software-drawn window draws into the window's own pixels, which stay between frames; an
    // accelerated one leaves its back buffer undefined after each frame is shown.
    SDL_RendererInfo info;
    _keepsPixels = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    MakePainters();
}

// Runs again after an off-screen resize, because textures cannot move from one SDL renderer to
// another.
void Renderer::MakePainters() {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _textures = std::make_unique<TextureCache>(_renderer);
    _text = std::make_unique<TextPainter>(_renderer);
    InstallTextureSource();
    UpdateSize();
}

// The source is installed statically and captures this renderer, so the destructor has to take it
// out. Each picture is loaded once by name; a missing one is stored as a placeholder, so the error
// is logged once and not at every draw.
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
    // Destroying the SDL renderer also destroys its textures, so the layer and both painters let
    // go of theirs first.
    DropLayer();
    _text.reset();
    _textures.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    IMG_Quit();
}

// DrawFrame calls this before recording, because every flip from y up to y down uses _height. The
// minimum of 1 keeps the pixel area from being zero.
void Renderer::UpdateSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _width = std::max(1, w);
    _height = std::max(1, h);
    if (!_window) Screen::SetResolution(_width, _height);  // a window tells Screen itself
}

void Renderer::Resize(int w, int h) {
    if (_window) {
        _window->Resize(w, h);
        UpdateSize();
        return;
    }
    // The new surface and renderer are complete before the old ones are touched, so a failure
    // leaves the renderer working at its old size.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        if (s) SDL_FreeSurface(s);
        Log::Error(std::string("Off-screen surface cannot be resized: ") + SDL_GetError());
        return;
    }
    DropLayer();
    _text.reset();
    _textures.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
    _surface = s;
    _renderer = r;
    // The new surface holds none of the last frame, so the next one may be neither skipped nor
    // drawn in parts.
    _haveLast = false;
    MakePainters();
}

void Renderer::Render() {
    if (DrawFrame() && _window) {
        SDL_RenderPresent(_renderer);
        ++_framesPresented;
    }
}

// Builds the mesh in local space, moves it through the element's world transform and flips y: at
// height 960 a point at y = 900 lands on row 60. The vertices stay white; image colour, tint and
// group alpha are multiplied into paint.color.
void Renderer::RecordImage(const Image& image, const UIElement& e, float alpha, DrawCommand& c) {
    const Rect bounds = TransformedBounds(e.world, e.localRect);
    SDL_Texture* texture = nullptr;
    Vector2 spriteSize;
    FrameHash hash;
    if (auto& sprite = image.sprite()) {
        texture = _textures->Get(*sprite, bounds.height);
        spriteSize = sprite->size();
        hash.Add(std::string_view(sprite->file().native()));
    }
    // Whether there is a texture counts too, so a picture that becomes available changes the hash
    // even though its file name did not.
    hash.Add(texture != nullptr);
    // Kept between frames so that its buffer is not allocated again for every image of every frame.
    static thread_local std::vector<MeshVertex> mesh;
    ImagePaint& paint = c.paint;
    ImageMesh::Build(image, e.localRect, spriteSize, mesh, paint.indices);
    paint.image = &image;
    paint.texture = texture;
    paint.material = image.material().get();
    const Color col = image.color(), t = image.tint();
    paint.color = {col.r * t.r, col.g * t.g, col.b * t.b, col.a * t.a * alpha};
    paint.bounds = {bounds.x, static_cast<float>(_height) - bounds.yMax(), bounds.width, bounds.height};
    paint.vertices.clear();
    for (auto& m : mesh) {
        const Vector2 p = e.world.Apply(m.position);
        paint.vertices.push_back(
            SDL_Vertex{{p.x, static_cast<float>(_height) - p.y}, {255, 255, 255, 255}, {m.uv.x, m.uv.y}});
    }
    EffectsPainter::Record(paint, hash, c.box);
    c.hash = hash.value();
    const bool drawn = !paint.indices.empty() && !paint.vertices.empty() && paint.color.a > 0;
    c.area = drawn ? bounds.width * bounds.height : 0;
}

void Renderer::RecordList(const std::vector<int>& drawOrder) {
    const auto& graph = UIGraph::Shared();
    for (int index : drawOrder) {
        const auto& e = graph.elements()[static_cast<std::size_t>(index)];
        if (e.alpha <= 0) continue;
        if (e.clipped && (e.clip.width <= 0 || e.clip.height <= 0)) continue;
        // The list grows before the reference is taken, as growing may move the commands.
        if (_count == _commands.size()) _commands.emplace_back();
        DrawCommand& c = _commands[_count++];
        c.element = index;
        c.id = e.graphic ? e.graphic->GetInstanceID() : 0;
        c.box = SDL_Rect{0, 0, 0, 0};
        c.alpha = e.alpha;
        c.clipped = e.clipped;
        c.image = dynamic_cast<const Image*>(e.graphic);
        c.text = c.image ? nullptr : dynamic_cast<const Text*>(e.graphic);
        c.hash = 0;
        c.area = 0;
        if (c.image) {
            RecordImage(*c.image, e, e.alpha, c);
        } else if (c.text) {
            FrameHash hash;
            c.box = _text->Record(*c.text, e, e.alpha, hash, _height);
            c.hash = hash.value();
            const Rect b = TransformedBounds(e.world, e.localRect);
            c.area = b.width * b.height;
        }
        FrameHash clip;
        clip.Add(c.hash).Add(e.clipped);
        if (e.clipped) {
            // Rounded outwards so that partly covered pixels stay in. At height 960 a clip from y
            // = 100.5 to 200.5 becomes rows 759 to 860, 101 high.
            const int x0 = static_cast<int>(std::floor(e.clip.x)),
                      x1 = static_cast<int>(std::ceil(e.clip.xMax()));
            const int y0 = static_cast<int>(std::floor(static_cast<float>(_height) - e.clip.yMax()));
            const int y1 = static_cast<int>(std::ceil(static_cast<float>(_height) - e.clip.y));
            c.clip = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
            clip.Add(x0).Add(y0).Add(x1).Add(y1);
            c.area = std::min(c.area, static_cast<float>(c.clip.w) * static_cast<float>(c.clip.h));
            if (!SDL_IntersectRect(&c.box, &c.clip, &c.box)) c.box = SDL_Rect{0, 0, 0, 0};
        }
        c.hash = clip.value();
    }
}

// With a region, a graphic is skipped when its box misses it, and its own clip is narrowed to the
// region. The commands hold pointers and indices into the UI graph, so the graph must not be
// rebuilt between recording and painting.
void Renderer::PaintList(std::size_t from, std::size_t to, const SDL_Rect* region) {
    const auto& graph = UIGraph::Shared();
    for (std::size_t i = from; i < to; ++i) {
        DrawCommand& c = _commands[i];
        if (region) {
            SDL_Rect clip = *region;
            if (!SDL_HasIntersection(&c.box, region) || (c.clipped && !SDL_IntersectRect(&c.clip, region, &clip)))
                continue;
            SDL_RenderSetClipRect(_renderer, &clip);
        } else {
            SDL_RenderSetClipRect(_renderer, c.clipped ? &c.clip : nullptr);
        }
        if (c.image) {
            if (!c.paint.indices.empty()) EffectsPainter::PaintImage(_renderer, c.paint);
        } else if (c.text) {
            _text->Paint(*c.text, graph.elements()[static_cast<std::size_t>(c.element)], c.alpha, _height);
        }
        ++_painted;
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void Renderer::ClearFor(std::size_t first) {
    // A backdrop that paints every pixel in an opaque colour leaves nothing of the clear to see.
    if (first < _count) {
        const DrawCommand& c = _commands[first];
        // Covers is not given the clip, so a clipped image cannot count as a backdrop.
        if (c.image && !c.clipped && EffectsPainter::Covers(c.paint, _width, _height)) return;
    }
    Clear();
}

void Renderer::Clear() {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255)); };
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, byte(_options.background.r), byte(_options.background.g),
                           byte(_options.background.b), 255);
    SDL_RenderClear(_renderer);
}

// Matches the graphics of both lists by instance id and collects the rectangles to redraw. It
// relies on _lastDrawn still describing the pixels on the target, so it has to run before
// DrawFrame replaces that record.
bool Renderer::FindChanges() {
    _changes.clear();
    _nowDrawn.clear();
    auto add = [this](const SDL_Rect& r) {
        if (r.w > 0 && r.h > 0) _changes.push_back(r);
    };
    bool whole = false;
    std::size_t lastIndex = 0;
    bool first = true;
    for (std::size_t i = 0; i < _count && !whole; ++i) {
        const DrawCommand& c = _commands[i];
        if (!_nowDrawn.emplace(c.id, Drawn{c.hash, c.box, i}).second) {
            whole = true;  // a graphic drawn twice in one list: nothing to match it by
            break;
        }
        const auto old = _lastDrawn.find(c.id);
        if (old == _lastDrawn.end()) {
            add(c.box);
            continue;
        }
        // Graphics that stayed but were drawn in another order may change where they overlap.
        if (!first && old->second.index < lastIndex) whole = true;
        // If the last list was A, B, C and this one is A, C, B, then C sets lastIndex to 2 and B,
        // with index 1, reveals the new order.
        lastIndex = old->second.index;
        first = false;
        if (old->second.hash != c.hash || !SDL_RectEquals(&old->second.box, &c.box)) {
            // The old box uncovers what lay beneath the graphic, and the new one shows it where it
            // is now.
            add(old->second.box);
            add(c.box);
        }
    }
    // This must come before the search for vanished graphics: the loop may have stopped early, and
    // those it had not reached would look gone.
    if (whole) return false;
    for (const auto& [id, drawn] : _lastDrawn)
        if (!_nowDrawn.count(id)) add(drawn.box);
    // On the screen, and near rectangles merged, until none meet.
    const SDL_Rect screen{0, 0, _width, _height};
    std::size_t kept = 0;
    for (auto& r : _changes)
        if (SDL_IntersectRect(&r, &screen, &r)) _changes[kept++] = r;
    _changes.resize(kept);
    // Passes repeat because a union can reach a rectangle that neither part met. While more than
    // kMostChanges remain, pairs are joined whatever their distance. After an erase j stays, since
    // the next rectangle has moved into its place.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < _changes.size(); ++i)
            for (std::size_t j = i + 1; j < _changes.size();) {
                if (Meet(_changes[i], _changes[j], kMergeGap) || _changes.size() > kMostChanges) {
                    SDL_UnionRect(&_changes[i], &_changes[j], &_changes[i]);
                    _changes.erase(_changes.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                } else {
                    ++j;
                }
            }
    }
    float area = 0;
    for (const auto& r : _changes) area += static_cast<float>(r.w) * static_cast<float>(r.h);
    // At 540 x 960 the changes must stay below 259200 pixels. The merged rectangles no longer
    // overlap, so nothing is counted twice.
    return area < kChangesWorth * static_cast<float>(_width) * static_cast<float>(_height);
}

// Each rectangle is first reset to what lies under command from, either the layer or the
// background, and then painted again. Without the reset, translucent graphics would blend onto
// their own old pixels.
void Renderer::PaintChanges(std::size_t from) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255)); };
    for (const SDL_Rect& r : _changes) {
        if (from > 0) {
            SDL_RenderSetClipRect(_renderer, nullptr);
            SDL_RenderCopy(_renderer, _layer, &r, &r);
        } else {
            // The clear of the whole frame, there only.
            SDL_RenderSetClipRect(_renderer, &r);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(_renderer, byte(_options.background.r), byte(_options.background.g),
                                   byte(_options.background.b), 255);
            SDL_RenderFillRect(_renderer, &r);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        }
        PaintList(from, _count, &r);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void Renderer::DropLayer() {
    if (_layer) SDL_DestroyTexture(_layer);
    _layer = nullptr;
    _layerCount = 0;
}

void Renderer::PaintFrame(std::size_t stable, bool changesOnly) {
    std::size_t from = 0;
    // The prefix hash covers the size, the background and every command in the layer, so a match
    // means that the layer still shows exactly this beginning.
    if (_layer && _layerCount <= _count && _prefix[_layerCount] == _layerHash)
        from = _layerCount;
    else
        _layerCount = 0;
    // The unchanged beginning of the list goes into the layer when it saves more than the layer's copy.
    float saved = 0;
    for (std::size_t i = from; i < stable; ++i) saved += _commands[i].area;
    const float screen = static_cast<float>(_width) * static_cast<float>(_height);
    // Drawing only the changes, a new layer pays only for changes that come again at the same place (and
    // after its end).
    const int changed = stable < _count ? _commands[stable].id : 0;
    const bool again = stable == _lastStable && changed != 0 && changed == _lastChanged;
    // Extending a layer in use adds no further copy, so it is always worth it. A new one needs, at
    // 540 x 960, at least 259200 pixels of saved graphics, and for a partial redraw also the same
    // first changed graphic at the same place as in the last drawn frame.
    const bool worth = from > 0 || (saved >= kLayerWorth * screen && (!changesOnly || again));
    _lastStable = stable;
    _lastChanged = changed;
    if (stable > from && worth && SDL_RenderTargetSupported(_renderer)) {
        int lw = 0, lh = 0;
        if (_layer) SDL_QueryTexture(_layer, nullptr, nullptr, &lw, &lh);
        if (!_layer || lw != _width || lh != _height) {
            DropLayer();
            from = 0;
            _layer = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _width,
                                       _height);
            if (_layer) SDL_SetTextureBlendMode(_layer, SDL_BLENDMODE_NONE);
        }
        if (_layer && SDL_SetRenderTarget(_renderer, _layer) == 0) {
            // A layer being extended already holds the earlier commands, so only an empty one is
            // cleared.
            if (from == 0) ClearFor(0);
            PaintList(from, stable);
            SDL_SetRenderTarget(_renderer, nullptr);
            _layerCount = from = stable;
            _layerHash = _prefix[stable];
        } else {
            // Without a usable layer, from = 0 makes the code below draw the entire list straight
            // to the target.
            DropLayer();
            from = 0;
        }
    }
    if (changesOnly) {
        PaintChanges(from);
        return;
    }
    if (from > 0) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderCopy(_renderer, _layer, nullptr, nullptr);
    } else {
        ClearFor(0);
    }
    PaintList(from, _count);
}

bool Renderer::DrawFrame(bool always) {
    if (World::HasCurrent()) UIGraph::Shared().Build(World::Current());
    UpdateSize();
    _text->BeginFrame(Time::frameCount());
    _count = 0;
    RecordList(UIGraph::Shared().drawOrder());

    FrameHash frame;
    frame.Add(_width).Add(_height).Add(_options.background);
    _prefix.resize(_count + 1);
    _prefix[0] = frame.value();
    // Entry k covers the first k commands, so three commands give four entries and the last equals
    // the hash of the whole frame.
    for (std::size_t i = 0; i < _count; ++i) _prefix[i + 1] = frame.Add(_commands[i].hash).value();
    bool lost = false;
    if (_window && _window->exposures() != _seenExposures) {
        _seenExposures = _window->exposures();
        lost = true;
        DropLayer();
    }
    // Both ways out call EndFrame, to match the BeginFrame above.
    if (!always && !lost && _haveLast && frame.value() == _lastFrame) {
        _text->EndFrame();
        return false;
    }
    std::size_t stable = 0;
    if (_haveLast)
        while (stable < _count && stable < _lastHashes.size() &&
               _commands[stable].hash == _lastHashes[stable])
            ++stable;
    // The conditions run from left to right, so FindChanges is asked only when the target still
    // holds the last drawn frame. A forced frame or one after lost pixels is drawn whole.
    PaintFrame(stable, _keepsPixels && !always && !lost && _haveLast && FindChanges());

    _lastHashes.resize(_count);
    _lastDrawn.clear();
    for (std::size_t i = 0; i < _count; ++i) {
        _lastHashes[i] = _commands[i].hash;
        _lastDrawn[_commands[i].id] = Drawn{_commands[i].hash, _commands[i].box, i};
    }
    _lastFrame = frame.value();
    _haveLast = true;
    _drawn = static_cast<int>(_count);
    ++_framesDrawn;
    _text->EndFrame();
    return true;
}

std::vector<std::uint32_t> Renderer::ReadPixels() {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
    // The row length is given in bytes, four per pixel. A failed read returns an empty list, which
    // SaveScreenshot checks.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), _width * 4) != 0) {
        Log::Error(std::string("Pixels cannot be read: ") + SDL_GetError());
        px.clear();
    }
    return px;
}

// The pixels are read before presenting, because an accelerated back buffer is undefined
// afterwards. The frame is still presented, even if reading failed: DrawFrame has recorded it as
// the last drawn one, so Render would skip an identical frame and the window would not show it.
bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    DrawFrame(true);
    auto px = ReadPixels();
    if (_window) {
        SDL_RenderPresent(_renderer);
        ++_framesPresented;
    }
    if (px.empty()) return false;
    // The surface borrows the memory of px, so px has to outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), _width, _height, 32, _width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    std::error_code ec;
    // A directory that cannot be made is not reported here; saving the file then fails and logs
    // the error.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const bool ok = s && IMG_SavePNG(s, file.string().c_str()) == 0;
    if (!ok) Log::Error("Screenshot cannot be saved to " + file.string() + ": " + IMG_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
