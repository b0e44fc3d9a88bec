/*
 * Turns the values of the card-art effects into an ordered list of drawing steps, without drawing
 * anything itself. Make sets the clip and the tinted colour, then hands one plan to helpers that
 * append to it: the picture first, then the light laid over it, and the selection outline last.
 * Steps are drawn in list order, so the order of those calls is the layering. Time comes in as an
 * argument and the dissolve noise is a hash of the cell, so equal inputs give an equal plan.
 */
#include "engine/materials/CardEffectsPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
// Noise of a dissolve cell, in [0, 1): the same cell always gives the same value.
float CellNoise(int x, int y) {
    // Unsigned arithmetic wraps on overflow, which the hash relies on. Cell (0, 0) hashes to 0, so
    // it is gone at any interpolation above 0.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits fit a float exactly, so the largest quotient stays below 1 and an
    // interpolation of 1 burns every cell.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Picture(CardEffectsPlan& plan, const CardEffects::Values& e, Rect rect, Color color) {
    using Step = CardEffectsPlan::Step;
    // At interpolation 0 the picture stays one whole step, with neither cells nor a glowing edge.
    const bool dissolving = e.dissolve.enabled && e.dissolve.interpolate > 0;
    if (!dissolving) {
        Step s;
        s.kind = Step::Kind::Picture;
        s.rect = rect;
        s.color = color;
        plan.steps.push_back(s);
        return;
    }
    const float t = Mathf::Clamp01(e.dissolve.interpolate);
    // A scale of 0 or less counts as 10; the upper limits on columns and rows bound the number of
    // steps.
    const int cols =
        std::clamp(static_cast<int>(std::lround(e.dissolve.scale > 0 ? e.dissolve.scale : 10)), 2, 64);
    // Rows follow the card's proportions to keep cells about square: 10 columns on a 200 x 300
    // card give 15 rows of 20 x 20 pixels. The floor of 1 on the width prevents a division by
    // zero.
    const int rows =
        std::clamp(static_cast<int>(std::lround(cols * rect.height / std::max(1.f, rect.width))), 2, 96);
    const float cw = rect.width / static_cast<float>(cols);
    const float ch = rect.height / static_cast<float>(rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const float n = CellNoise(x, y);
            if (n < t) continue;  // burnt away
            Step s;
            s.kind = Step::Kind::Picture;
            s.rect = {rect.x + static_cast<float>(x) * cw, rect.y + static_cast<float>(y) * ch, cw, ch};
            s.source = {static_cast<float>(x) / static_cast<float>(cols),
                        static_cast<float>(y) / static_cast<float>(rows), 1.f / static_cast<float>(cols),
                        1.f / static_cast<float>(rows)};
            s.color = color;
            plan.steps.push_back(s);
            // With t = 0.3 and width 0.1, noise 0.25 is gone, 0.35 is drawn and glows, and 0.5 is
            // only drawn. The glow follows its own cell in the list so that it lands on top of it.
            if (n < t + std::max(0.f, e.dissolve.width)) {
                Step edge;
                edge.kind = Step::Kind::Fill;
                edge.rect = s.rect;
                edge.color = e.dissolve.color;
                edge.color.a *= color.a;
                edge.blend = CardEffectsPlan::Blend::Add;
                plan.steps.push_back(edge);
            }
        }
    }
}

void Hologram(CardEffectsPlan& plan, const CardEffects::Hologram& h, Rect rect, float alpha, float time) {
    const int bands = std::clamp(static_cast<int>(std::lround(h.tilling)), 1, 200);
    const float period = rect.height / static_cast<float>(bands);
    // The pattern repeats every period, so only the fraction of the travelled bands matters.
    const float shift = std::fmod(h.speed * time, 1.f) * period;
    // Starting one band above the card fills the gap that the downward shift opens. With height
    // 300, 10 bands and a shift of 22.5, band -1 covers -7.5 to 7.5 and is cut to 0 to 7.5, while
    // band 9 is cut at 300.
    for (int i = -1; i < bands; ++i) {
        const float top = rect.y + static_cast<float>(i) * period + shift;
        const float y0 = std::max(rect.y, top);
        const float y1 = std::min(rect.yMax(), top + period / 2);
        if (y1 <= y0) continue;
        CardEffectsPlan::Step s;
        s.kind = CardEffectsPlan::Step::Kind::Fill;
        s.rect = {rect.x, y0, rect.width, y1 - y0};
        s.color = h.color;
        s.color.a *= alpha;
        s.blend = CardEffectsPlan::Blend::Add;
        plan.steps.push_back(s);
    }
}

void Glare(CardEffectsPlan& plan, const CardEffects::Glare& g, Rect rect, float alpha) {
    const float band = rect.width * 0.18f;
    // The tangent grows without bound towards 90 degrees, so the angle stops at 80 either way. The
    // slant is the horizontal distance between the band's top and bottom; a positive one leans the
    // top to the right.
    const float slant = std::tan(Mathf::Clamp(g.rotate, -80.f, 80.f) * Mathf::Deg2Rad) * rect.height;
    // The band's centre goes from fully left of the card to fully right of it.
    const float reach = std::fabs(slant) / 2 + band;
    // For a 200 pixel wide card without slant, band and reach are 36, so the centre runs from 36
    // left of the card to 36 right of it. Half the slant is part of the reach so that the leaning
    // corners also start and end outside.
    const float cx = rect.x - reach + (rect.width + 2 * reach) * Mathf::Clamp01(g.interpolate);
    CardEffectsPlan::Step s;
    s.kind = CardEffectsPlan::Step::Kind::Band;
    s.corners[0] = {cx - band / 2 + slant / 2, rect.y};
    s.corners[1] = {cx + band / 2 + slant / 2, rect.y};
    s.corners[2] = {cx + band / 2 - slant / 2, rect.yMax()};
    s.corners[3] = {cx - band / 2 - slant / 2, rect.yMax()};
    s.color = g.color;
    s.color.a *= alpha;
    s.blend = CardEffectsPlan::Blend::Add;
    plan.steps.push_back(s);
}

void Select(CardEffectsPlan& plan, const CardEffects::Select& sel, Rect rect, float alpha, float time) {
    const float strength = Mathf::Clamp01(sel.interpolate);
    if (strength <= 0) return;
    // The pulse swings between 0.6 and 1, so the outline never blinks out entirely.
    const float pulse = 0.8f + 0.2f * std::sin(2 * Mathf::PI * sel.speed * time);
    const float thick = std::max(2.f, std::min(rect.width, rect.height) * 0.04f);
    // Two rings: a solid one at the edge and a fainter glow outside it.
    for (int ring = 0; ring < 2; ++ring) {
        // On a 200 x 300 card the thickness is 8: ring 0 covers 0 to 8 pixels outside the edge and
        // ring 1 covers 8 to 16.
        const float in = thick * static_cast<float>(ring);
        const float out = in + thick;
        Color c = sel.color;
        c.a *= alpha * strength * pulse * (ring == 0 ? 1.f : 0.45f);
        // Top and bottom take the corners, and left and right fit exactly between them.
        // Overlapping sides would show as stronger spots, because the colour is translucent.
        const Rect sides[4] = {
            {rect.x - out, rect.y - out, rect.width + 2 * out, thick},      // top
            {rect.x - out, rect.yMax() + in, rect.width + 2 * out, thick},  // bottom
            {rect.x - out, rect.y - in, thick, rect.height + 2 * in},       // left
            {rect.xMax() + in, rect.y - in, thick, rect.height + 2 * in},   // right
        };
        for (const auto& r : sides) {
            CardEffectsPlan::Step s;
            s.kind = CardEffectsPlan::Step::Kind::Fill;
            s.rect = r;
            s.color = c;
            s.clipped = false;
            plan.steps.push_back(s);
        }
    }
}
}  // namespace

CardEffectsPlan CardEffectsPlan::Make(const CardEffects::Values& e, Rect rect, Color color, float time) {
    CardEffectsPlan plan;
    plan.clip = rect;
    if (e.mask.enabled) {
        plan.masked = true;
        // The mask only narrows the clip; the steps are still laid out on the full rect, so the
        // picture is cropped and not shrunk. Width 0.5 on a 200 pixel card leaves the middle 100,
        // starting 50 in.
        const float w = rect.width * Mathf::Clamp01(e.mask.width);
        const float h = rect.height * Mathf::Clamp01(e.mask.height);
        plan.clip = {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
    }
    Color tinted = color;
    if (e.colorImage.enabled) {
        const Color c = e.colorImage.color;
        // Each channel's factor goes from 1 to the effect's colour by its alpha: red 0.5 at alpha
        // 0.5 multiplies by 0.75. The last factor is 1 so that the effect's alpha sets the mix and
        // leaves the graphic's opacity alone.
        tinted = Multiply(
            color, Color(Mathf::Lerp(1, c.r, c.a), Mathf::Lerp(1, c.g, c.a), Mathf::Lerp(1, c.b, c.a), 1));
    }
    Picture(plan, e, rect, tinted);
    if (e.addImage.enabled && !e.addImage.texture.empty()) {
        Step s;
        s.kind = Step::Kind::AddedPicture;
        s.texture = e.addImage.texture;
        const float w = rect.width * e.addImage.width;
        const float h = rect.height * e.addImage.height;
        const Vector2 c = rect.center();
        // The position moves the centre, with positive y going up, hence the minus: (0.25, 0.25)
        // on a 200 x 300 card is 50 pixels right and 75 up.
        s.rect = {c.x + e.addImage.position.x * rect.width - w / 2,
                  c.y - e.addImage.position.y * rect.height - h / 2, w, h};
        s.color = Color(1, 1, 1, color.a);
        plan.steps.push_back(s);
    }
    // Light laid over the picture fades as the picture burns away.
    const float dissolveAlpha = e.dissolve.enabled ? 1 - Mathf::Clamp01(e.dissolve.interpolate) : 1.f;
    if (e.hologram.enabled) Hologram(plan, e.hologram, rect, color.a * dissolveAlpha, time);
    if (e.glare.enabled) Glare(plan, e.glare, rect, color.a * dissolveAlpha);
    // The outline shows the selection, not the picture: a dissolving card keeps it.
    if (e.select.enabled) Select(plan, e.select, rect, color.a, time);
    return plan;
}

}  // namespace engine
