/*
 * One algorithm serves rows and columns by addressing vectors through a main and a cross axis
 * index. SetLayout sizes the children and sums their main-axis length in a first pass, then places
 * them in a second, because alignment needs the total before the first position is known.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Component `axis` (0: x, 1: y) of a vector.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void HorizontalOrVerticalLayoutGroup::SetLayout(const Rect& rect) {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const int main = _vertical ? 1 : 0, cross = 1 - main;
    const Vector2 available{rect.width - _padding.horizontal(), rect.height - _padding.vertical()};
    const bool control[2] = {_controlWidth, _controlHeight};
    const bool expand[2] = {_expandWidth, _expandHeight};
    const float n = static_cast<float>(children.size());

    std::vector<Vector2> sizes;
    float total = _spacing * (n - 1);
    for (auto* c : children) {
        Vector2 s = control[0] || control[1] ? PreferredSizeOf(c) : c->size();
        // An axis the group does not control goes back to the child's own size.
        if (!control[0]) s.x = c->size().x;
        if (!control[1]) s.y = c->size().y;
        // Equal shares replace the preferred size: 320 available, 3 children and spacing 10 give
        // (320 - 20) / 3 = 100 each.
        if (control[main] && expand[main])
            At(s, main) = std::max(0.f, (At(available, main) - _spacing * (n - 1)) / n);
        if (control[cross] && expand[cross]) At(s, cross) = At(available, cross);
        sizes.push_back(s);
        total += At(s, main);
    }
    // Alignment as fractions from the top-left corner: x to the right, y downwards.
    const float align[2] = {AnchorX(_alignment), 1 - AnchorY(_alignment)};
    const Vector2 start{_padding.left, _padding.top};
    // When the children overflow, the clamp makes them start at the padding edge.
    float pos = At(start, main) + std::max(0.f, At(available, main) - total) * align[main];
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 offset;
        At(offset, main) = pos;
        // There is no clamp here: a centred child of 140 in 100 available is shifted by -20 and
        // sticks out equally on both sides.
        At(offset, cross) = At(start, cross) + (At(available, cross) - At(sizes[i], cross)) * align[cross];
        PlaceChild(children[i], offset, sizes[i]);
        pos += At(sizes[i], main) + _spacing;
    }
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const auto children = LayoutChildren();
    const int main = _vertical ? 1 : 0, cross = 1 - main;
    Vector2 out;
    for (auto* c : children) {
        const Vector2 s = PreferredSizeOf(c);
        At(out, main) += At(s, main);
        At(out, cross) = std::max(At(out, cross), At(s, cross));
    }
    // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge count.
    if (!children.empty()) At(out, main) += _spacing * static_cast<float>(children.size() - 1);
    return {out.x + _padding.horizontal(), out.y + _padding.vertical()};
}

}  // namespace engine
