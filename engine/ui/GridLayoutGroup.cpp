/*
 * Places children in equal cells and measures the space such a grid needs. SetLayout and
 * PreferredSize both start from LayoutChildren, take the column count from Columns and round the
 * row count up, so a change to one must be matched in the other.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::Columns(float width, int n) const {
    switch (_constraint) {
        case Constraint::FixedColumnCount:
            return _count;
        case Constraint::FixedRowCount:
            // Rounding up keeps within the row count: 7 children in 3 rows give (7 + 2) / 3 = 3
            // columns.
            return std::max(1, (n + _count - 1) / _count);
        case Constraint::Flexible:
            break;
    }
    // The last column has no gap after it, so one spacing is added first: width 320, cell 100,
    // spacing 10 and no padding give 330 / 110 = 3.
    const float inner = width - _padding.horizontal() + _spacing.x;
    return std::max(1, static_cast<int>(std::floor(inner / std::max(1e-3f, _cell.x + _spacing.x) + 1e-4f)));
}

void GridLayoutGroup::SetLayout(const Rect& rect) {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const int cols = std::min(Columns(rect.width, n), n);
    const int rows = (n + cols - 1) / cols;
    const Vector2 block{cols * _cell.x + (cols - 1) * _spacing.x, rows * _cell.y + (rows - 1) * _spacing.y};
    // A block larger than the rectangle leaves no free space, so it starts at the padding whatever
    // the alignment.
    const float freeX = std::max(0.f, rect.width - _padding.horizontal() - block.x);
    const float freeY = std::max(0.f, rect.height - _padding.vertical() - block.y);
    const Vector2 start{_padding.left + freeX * AnchorX(_alignment),
                        _padding.top + freeY * (1 - AnchorY(_alignment))};
    for (int i = 0; i < n; ++i) {
        const int col = i % cols, row = i / cols;
        PlaceChild(children[static_cast<std::size_t>(i)],
                   {start.x + col * (_cell.x + _spacing.x), start.y + row * (_cell.y + _spacing.y)}, _cell);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    if (n == 0) return {_padding.horizontal(), _padding.vertical()};
    // Fixed constraints ignore the width, hence the 0.
    int cols = _constraint == Constraint::Flexible ? n : std::min(Columns(0, n), n);
    if (_constraint == Constraint::Flexible) {
        if (auto* rt = dynamic_cast<RectTransform*>(transform()))
            cols = std::min(Columns(rt->size().x, n), n);
    }
    const int rows = (n + cols - 1) / cols;
    return {_padding.horizontal() + cols * _cell.x + (cols - 1) * _spacing.x,
            _padding.vertical() + rows * _cell.y + (rows - 1) * _spacing.y};
}

}  // namespace engine
