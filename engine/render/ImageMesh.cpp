/*
 * Turns an Image and its rectangle into triangles, with positions y up and texture coordinates v
 * down. Build picks a path by the image's type: one quad, a grid of nine, or a partial fill, whose
 * radial case runs through Radial and RayExit. Outside the sliced grid, At derives the texture
 * coordinates from a point's place in the full rectangle, so a partial fill cuts the picture
 * instead of squeezing it.
 */
#include "engine/render/ImageMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"

namespace engine {
namespace {
// The top edge, y = yMax, gets v = 0, because texture rows run downwards. A rectangle without
// width or height yields 0 instead of dividing by zero.
MeshVertex At(const Rect& r, Vector2 p) {
    const float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
    const float v = r.height > 0 ? 1 - (p.y - r.y) / r.height : 0;
    return {p, {u, v}};
}

// Appends r while its coordinates are measured against uvFrom: with r the left half of uvFrom, u
// runs only from 0 to 0.5.
void Quad(const Rect& r, const Rect& uvFrom, std::vector<MeshVertex>& v, std::vector<int>& i) {
    const int base = static_cast<int>(v.size());
    v.push_back(At(uvFrom, {r.x, r.yMax()}));
    v.push_back(At(uvFrom, {r.xMax(), r.yMax()}));
    v.push_back(At(uvFrom, {r.xMax(), r.y}));
    v.push_back(At(uvFrom, {r.x, r.y}));
    for (int k : {0, 1, 2, 0, 2, 3}) i.push_back(base + k);
}

Rect FitAspect(const Rect& r, Vector2 sprite) {
    if (sprite.x <= 0 || sprite.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float want = sprite.x / sprite.y, have = r.width / r.height;
    if (have > want) {
        const float w = r.height * want;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    const float h = r.width / want;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

// Where a ray from c (inside or on the edge of r) along the angle leaves r.
Vector2 RayExit(const Rect& r, Vector2 c, float degrees) {
    const float a = degrees * Mathf::Deg2Rad;
    const float dx = std::cos(a), dy = std::sin(a);
    // The nearest side ahead sets t. The threshold matters when c lies on an edge: the cosine of
    // 90 degrees rounds to a tiny negative number, which from the left edge would give t = 0 and
    // collapse the ray.
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.x - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.y - c.y) / dy);
    return {c.x + dx * t, c.y + dy * t};
}

void Radial(const Image& img, const Rect& r, std::vector<MeshVertex>& v, std::vector<int>& idx) {
    const float f = img.fillAmount();
    const int o = img.fillOrigin() & 3;
    Vector2 c;
    float base, range;
    switch (img.fillMethod()) {
        case Image::FillMethod::Radial90: {
            // Each base angle makes the quarter turn that follows it point into the rectangle: the
            // top-left corner turns from -90 (down) to 0 (right).
            const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
            const float bases[4] = {0, -90, 180, 90};
            c = corners[o];
            base = bases[o];
            range = 90;
            break;
        }
        case Image::FillMethod::Radial180: {
            const Vector2 mids[4] = {
                {r.center().x, r.y}, {r.x, r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
            const float bases[4] = {0, -90, 180, 90};
            c = mids[o];
            base = bases[o];
            range = 180;
            break;
        }
        default: {
            const float starts[4] = {-90, 0, 90, 180};
            c = r.center();
            base = starts[o];
            range = 360;
            break;
        }
    }
    // Clockwise sweeps start at the far end of the range and turn towards the near end.
    const bool cw = img.fillClockwise();
    // From the bottom-left corner, clockwise with f = 0.5, start is 90 and sweep is -45, so the
    // fill ends at 45.
    const float start = range == 360 ? base : (cw ? base + range : base);
    const float sweep = (cw ? -1.f : 1.f) * range * f;
    std::vector<float> angles{start};
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 15)));
    for (int k = 1; k <= steps; ++k)
        angles.push_back(start + sweep * static_cast<float>(k) / static_cast<float>(steps));
    const int centre = static_cast<int>(v.size());
    v.push_back(At(r, c));
    for (float a : angles) v.push_back(At(r, RayExit(r, c, a)));
    // Finer steps than the corners would cut them: fifteen-degree steps keep the error small, and the
    // corners themselves are added where the sweep passes them.
    std::vector<MeshVertex> ring(v.begin() + centre + 1, v.end());
    v.resize(static_cast<std::size_t>(centre + 1));
    const Vector2 cornersAll[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    auto angleOf = [&](Vector2 p) { return std::atan2(p.y - c.y, p.x - c.x) * Mathf::Rad2Deg; };
    std::vector<std::pair<float, MeshVertex>> ordered;
    for (std::size_t k = 0; k < ring.size(); ++k) ordered.push_back({std::fabs(angles[k] - start), ring[k]});
    for (auto& q : cornersAll) {
        // The pivot itself has no direction and is left out. For the other corners d is the
        // distance along the sweep; the strict comparison below drops those on the first or last
        // ray, where the ring already has a point.
        if (Vector2::Distance(q, c) < 1e-4f) continue;
        float d = angleOf(q) - start;
        if (sweep < 0) d = -d;
        while (d < 0) d += 360;
        while (d >= 360) d -= 360;
        if (d > 0 && d < std::fabs(sweep)) ordered.push_back({d, At(r, q)});
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [d, vert] : ordered) v.push_back(vert);
    for (int k = centre + 1; k + 1 < static_cast<int>(v.size()); ++k)
        for (int n : {centre, k, k + 1}) idx.push_back(n);
}
}  // namespace

void ImageMesh::Build(const Image& img, const Rect& rect, Vector2 sprite, std::vector<MeshVertex>& v,
                      std::vector<int>& i) {
    v.clear();
    i.clear();
    switch (img.type()) {
        case Image::Type::Simple: {
            const Rect r = img.preserveAspect() ? FitAspect(rect, sprite) : rect;
            Quad(r, r, v, i);
            return;
        }
        case Image::Type::Sliced: {
            const Vector4 b = img.sprite() ? img.sprite()->border() : Vector4{};
            if (sprite.x <= 0 || sprite.y <= 0 || (b.x == 0 && b.y == 0 && b.z == 0 && b.w == 0)) {
                Quad(rect, rect, v, i);
                return;
            }
            // Borders keep their pixel size, shrunk together when the rectangle is too small.
            const float sx = std::min(1.f, rect.width / std::max(1e-3f, b.x + b.z));
            // Left and right borders of 20 and 40 in a width of 30 give the factor 0.5, so they
            // take 10 and 20. The 1e-3 avoids dividing by zero borders.
            const float sy = std::min(1.f, rect.height / std::max(1e-3f, b.y + b.w));
            const float xs[4] = {rect.x, rect.x + b.x * sx, rect.xMax() - b.z * sx, rect.xMax()};
            const float ys[4] = {rect.y, rect.y + b.y * sy, rect.yMax() - b.w * sy, rect.yMax()};
            // The texture is cut at the unshrunk borders, so squeezed corners still show their
            // whole part: 20 of 100 pixels cuts at 0.2.
            const float us[4] = {0, b.x / sprite.x, 1 - b.z / sprite.x, 1};
            const float vs[4] = {1, 1 - b.y / sprite.y, b.w / sprite.y, 0};
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col) {
                    const int base = static_cast<int>(v.size());
                    v.push_back({{xs[col], ys[row + 1]}, {us[col], vs[row + 1]}});
                    v.push_back({{xs[col + 1], ys[row + 1]}, {us[col + 1], vs[row + 1]}});
                    v.push_back({{xs[col + 1], ys[row]}, {us[col + 1], vs[row]}});
                    v.push_back({{xs[col], ys[row]}, {us[col], vs[row]}});
                    for (int k : {0, 1, 2, 0, 2, 3}) i.push_back(base + k);
                }
            return;
        }
        case Image::Type::Filled: {
            const Rect r = img.preserveAspect() ? FitAspect(rect, sprite) : rect;
            const float f = img.fillAmount();
            if (f <= 0) return;
            if (img.fillMethod() == Image::FillMethod::Horizontal) {
                const float w = r.width * f;
                // Origin 1 anchors the fill at the right: a quarter of a 200-wide rectangle at x =
                // 0 spans 150 to 200, with u from 0.75 to 1.
                Quad({img.fillOrigin() == 1 ? r.xMax() - w : r.x, r.y, w, r.height}, r, v, i);
            } else if (img.fillMethod() == Image::FillMethod::Vertical) {
                const float h = r.height * f;
                Quad({r.x, img.fillOrigin() == 1 ? r.yMax() - h : r.y, r.width, h}, r, v, i);
            } else if (f >= 1) {
                Quad(r, r, v, i);
            } else {
                Radial(img, r, v, i);
            }
            return;
        }
    }
}

}  // namespace engine
