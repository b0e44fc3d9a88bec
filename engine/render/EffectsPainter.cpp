/*
 * Turns one image's mesh into SDL draw calls, and works out beforehand what those calls would
 * show. PaintImage sends an image with no enabled effect straight to Mesh; otherwise it builds a
 * CardEffectsPlan and passes its steps to Draw, clipped ones first. Record tests the same
 * conditions and builds the plan from the same inputs, so a change to one needs the matching
 * change in the other. Covers relies on the same rounding and rectangle test as Mesh. The picture
 * lookup is shared by all painting and must be set before added pictures can appear.
 */
#include "engine/render/EffectsPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/materials/CardEffects.h"
#include "engine/materials/CardEffectsPlan.h"
#include "engine/render/FrameHash.h"
#include "engine/render/PixelBounds.h"

namespace engine {
namespace {
// Clamping comes first, so a colour above 1 cannot wrap round in the byte. Rounding is to the
// nearest step: 0.5 gives 127.5 and so 128, and an alpha of 0.999 gives 254.7 and so 255, which
// Mesh and Covers both take as opaque.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255)); }
SDL_Color ToSdl(Color c) { return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Built on first use, so it can be set from start-up code in any order. It begins as an empty
// function, which is why Draw tests it before calling.
EffectsPainter::TextureSource& Source() {
    static EffectsPainter::TextureSource source;
    return source;
}

// Whether the mesh is one upright rectangle (as ImageMesh makes a simple image); sets its bounds.
bool IsUprightQuad(const ImagePaint& p, SDL_FRect& rect) {
    if (p.vertices.size() != 4 || p.indices.size() != 6) return false;
    // Both triangles share the diagonal 0-2, so the vertices run round the outline in order.
    // Another index order fails even if it forms a rectangle; Mesh then draws triangles and Covers
    // answers no.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        if (p.indices[static_cast<std::size_t>(i)] != kQuad[i]) return false;
    const auto& v = p.vertices;
    const bool upright = v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
                         v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x;
    if (!upright) return false;
    // Opposite corners give the extent whichever corner the mesh starts from, so a mirrored quad
    // gets no negative size. Corners (30, 40) and (10, 5) give x 10, y 5, width 20, height 35.
    const float x0 = std::min(v[0].position.x, v[2].position.x),
                x1 = std::max(v[0].position.x, v[2].position.x);
    const float y0 = std::min(v[0].position.y, v[2].position.y),
                y1 = std::max(v[0].position.y, v[2].position.y);
    rect = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
    return true;
}

// The image's own mesh in a colour.
void Mesh(SDL_Renderer* renderer, ImagePaint& p, Color color) {
    const SDL_Color c = ToSdl(color);
    // The colour is written into the caller's vertices, replacing what an earlier step left there,
    // so one mesh can be drawn several times in different colours.
    for (auto& v : p.vertices) v.color = c;
    // An opaque plain colour blended over anything is that colour: written without blending, which the
    // software renderer does many times faster (the same pixels); an upright one as a filled rectangle.
    const bool opaque = !p.texture && c.a == 255;
    SDL_FRect rect;
    if (opaque && IsUprightQuad(p, rect)) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &rect);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // With a texture, SDL blends geometry by the texture's own mode, not the renderer's.
    if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, p.texture, p.vertices.data(), static_cast<int>(p.vertices.size()),
                       p.indices.data(), static_cast<int>(p.indices.size()));
    if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// A textured (or plain) quad from `dst` with texture coordinates `uv`.
void Quad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FPoint corners[4], const SDL_FRect& uv,
          SDL_Color c) {
    // These run top left, top right, bottom right, bottom left, and corners[i] is paired with
    // tex[i]; a different order in one of them would twist the picture.
    const SDL_FPoint tex[4] = {
        {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{corners[i], c, tex[i]};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, v, 4, idx, 6);
}

void RectCorners(const Rect& r, SDL_FPoint out[4]) {
    out[0] = {r.x, r.y};
    out[1] = {r.x + r.width, r.y};
    out[2] = {r.x + r.width, r.y + r.height};
    out[3] = {r.x, r.y + r.height};
}

// The texture coordinates the image's mesh spans (a sprite may be part of a larger texture).
SDL_FRect UvBounds(const ImagePaint& p) {
    // The range starts inside out, so the first vertex sets both ends for coordinates from 0 to 1.
    // With no vertices it stays inside out and the whole texture is returned.
    float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
    for (auto& v : p.vertices) {
        u0 = std::min(u0, v.tex_coord.x);
        v0 = std::min(v0, v.tex_coord.y);
        u1 = std::max(u1, v.tex_coord.x);
        v1 = std::max(v1, v.tex_coord.y);
    }
    if (u1 < u0 || v1 < v0) return {0, 0, 1, 1};
    return {u0, v0, u1 - u0, v1 - v0};
}

// Sets the clip to `r` inside whatever clip the renderer already uses; restores it when it goes.
class ClipScope {
public:
    ClipScope(SDL_Renderer* renderer, const Rect& r)
        : _renderer(renderer), _had(SDL_RenderIsClipEnabled(renderer)) {
        SDL_RenderGetClipRect(renderer, &_old);
        // Rounded outward so that partly covered edge pixels stay inside the clip: x 10.5 with
        // width 20 starts at 10 and ends at ceil(30.5) = 31, a width of 21.
        SDL_Rect want{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                      static_cast<int>(std::ceil(r.x + r.width) - std::floor(r.x)),
                      static_cast<int>(std::ceil(r.y + r.height) - std::floor(r.y))};
        if (_had) {
            SDL_Rect both;
            if (!SDL_IntersectRect(&want, &_old, &both)) both = SDL_Rect{0, 0, 0, 0};
            want = both;
        }
        if (want.w <= 0 || want.h <= 0) _empty = true;
        SDL_RenderSetClipRect(renderer, &want);
    }
    // A null rectangle switches clipping off, which is the earlier state when no clip was set.
    ~ClipScope() { SDL_RenderSetClipRect(_renderer, _had ? &_old : nullptr); }
    // A copy would restore the old clip a second time when it is destroyed.
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    bool empty() const { return _empty; }

private:
    SDL_Renderer* _renderer;
    bool _had;
    SDL_Rect _old{};
    bool _empty = false;
};

void Draw(SDL_Renderer* renderer, ImagePaint& p, const SDL_FRect& uv, const CardEffectsPlan::Step& s) {
    using Kind = CardEffectsPlan::Step::Kind;
    const SDL_BlendMode blend =
        s.blend == CardEffectsPlan::Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_FPoint corners[4];
    switch (s.kind) {
        case Kind::Picture: {
            if (s.source == Rect(0, 0, 1, 1)) {
                Mesh(renderer, p, s.color);  // the whole picture keeps its mesh (slices, fills)
                break;
            }
            RectCorners(s.rect, corners);
            // The source is a fraction of the sprite, mapped into the sprite's part of the
            // texture. With uv.x 0.5 and uv.w 0.25, a source of x 0.5 and width 0.5 starts at
            // 0.625 and is 0.125 wide.
            const SDL_FRect part{uv.x + s.source.x * uv.w, uv.y + s.source.y * uv.h, s.source.width * uv.w,
                                 s.source.height * uv.h};
            if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
            Quad(renderer, p.texture, corners, part, ToSdl(s.color));
            break;
        }
        case Kind::AddedPicture: {
            // No source, or a null answer from it, leaves out this step alone; the rest of the
            // plan still draws.
            SDL_Texture* t = Source() ? Source()(s.texture, s.rect.height) : nullptr;
            if (!t) break;
            RectCorners(s.rect, corners);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            Quad(renderer, t, corners, SDL_FRect{0, 0, 1, 1}, ToSdl(s.color));
            break;
        }
        case Kind::Fill: {
            const SDL_Color c = ToSdl(s.color);
            // An Add step leaves its mode on the renderer; PaintImage sets ordinary blending again
            // after the last step.
            SDL_SetRenderDrawBlendMode(renderer, blend);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            const SDL_FRect r{s.rect.x, s.rect.y, s.rect.width, s.rect.height};
            SDL_RenderFillRectF(renderer, &r);
            break;
        }
        case Kind::Band: {
            for (int i = 0; i < 4; ++i) corners[i] = {s.corners[i].x, s.corners[i].y};
            SDL_SetRenderDrawBlendMode(renderer, blend);
            // Plain geometry takes the renderer's blend mode.
            Quad(renderer, nullptr, corners, SDL_FRect{0, 0, 1, 1}, ToSdl(s.color));
            break;
        }
    }
}
}  // namespace

void EffectsPainter::SetTextureSource(TextureSource source) { Source() = std::move(source); }

bool EffectsPainter::Covers(const ImagePaint& p, int width, int height) {
    SDL_FRect r;
    // A texture may have transparent parts and effects may change the area or colour, so either
    // one answers no. A rectangle from (-5, 0) sized 810 by 600 covers an 800 by 600 target, as it
    // ends at 805; one starting at x 0.5 does not.
    return !p.texture && Byte(p.color.a) == 255 && (!p.material || !CardEffects::AnyEnabled(*p.material)) &&
           IsUprightQuad(p, r) && r.x <= 0 && r.y <= 0 && r.x + r.w >= static_cast<float>(width) &&
           r.y + r.h >= static_cast<float>(height);
}

void EffectsPainter::Record(const ImagePaint& p, FrameHash& hash, SDL_Rect& box) {
    box = SDL_Rect{0, 0, 0, 0};
    if (p.vertices.empty() || p.color.a <= 0) {
        // The hash still gets a value, so an image that fades out completely changes it.
        hash.Add(false);
        return;
    }
    PixelBounds bounds;
    for (const auto& v : p.vertices) bounds.Add(v.position.x, v.position.y);
    hash.Add(true).Add(p.color).Add(p.bounds.x).Add(p.bounds.y).Add(p.bounds.w).Add(p.bounds.h);
    // The count goes in ahead of the list, so values of one list cannot pass for those of the
    // next.
    hash.Add(static_cast<int>(p.vertices.size()));
    for (const auto& v : p.vertices)
        hash.Add(v.position.x).Add(v.position.y).Add(v.tex_coord.x).Add(v.tex_coord.y);
    hash.Add(static_cast<int>(p.indices.size()));
    for (int i : p.indices) hash.Add(i);
    const bool effects = p.material && CardEffects::AnyEnabled(*p.material);
    hash.Add(effects);
    if (!effects) {
        box = bounds.Box();
        return;
    }
    // The steps the effects come to at this frame's time: every effect value that shows, the moving
    // ones included.
    const Rect rect{p.bounds.x, p.bounds.y, p.bounds.w, p.bounds.h};
    const auto plan = CardEffectsPlan::Make(CardEffects::Read(*p.material), rect, p.color,
                                            static_cast<float>(Time::time()));
    hash.Add(plan.clip).Add(plan.masked).Add(static_cast<int>(plan.steps.size()));
    for (const auto& s : plan.steps) {
        hash.Add(static_cast<int>(s.kind)).Add(s.rect).Add(s.source).Add(s.color);
        for (const auto& c : s.corners) hash.Add(c);
        hash.Add(static_cast<int>(s.blend)).Add(s.clipped).Add(std::string_view(s.texture));
        // Steps can reach beyond the mesh, as the outline does. The plan's clip is not applied
        // here, so the box may be larger than the painted area.
        bounds.Add(s.rect);
        if (s.kind == CardEffectsPlan::Step::Kind::Band)
            for (const auto& c : s.corners) bounds.Add(c.x, c.y);
    }
    box = bounds.Box();
}

void EffectsPainter::PaintImage(SDL_Renderer* renderer, ImagePaint& p) {
    if (p.vertices.empty() || p.color.a <= 0) return;
    if (!p.material || !CardEffects::AnyEnabled(*p.material)) {
        Mesh(renderer, p, p.color);
        return;
    }
    const Rect rect{p.bounds.x, p.bounds.y, p.bounds.w, p.bounds.h};
    const auto plan = CardEffectsPlan::Make(CardEffects::Read(*p.material), rect, p.color,
                                            static_cast<float>(Time::time()));
    const SDL_FRect uv = UvBounds(p);
    {
        // The inner block ends the clip before the unclipped steps run, or the outline would be
        // cut off. Unclipped steps therefore lie on top of clipped ones, whatever their order in
        // the plan.
        ClipScope clip(renderer, plan.clip);
        if (!clip.empty())
            for (const auto& s : plan.steps)
                if (s.clipped) Draw(renderer, p, uv, s);
    }
    for (const auto& s : plan.steps)
        if (!s.clipped) Draw(renderer, p, uv, s);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
