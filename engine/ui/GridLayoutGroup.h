#pragma once
// Children in a grid of equal cells, filled row by row from the top-left corner.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint {
        Flexible,          // as many columns as fit the width
        FixedColumnCount,  // constraintCount columns
        FixedRowCount,     // constraintCount rows
    };

    Vector2 cellSize() const { return _cell; }
    void SetCellSize(Vector2 s) { _cell = s; }
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 s) { _spacing = s; }
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint c, int count = 1) {
        _constraint = c;
        _count = count > 0 ? count : 1;
    }
    int constraintCount() const { return _count; }

    void SetLayout(const Rect& rect) override;
    Vector2 PreferredSize() const override;

private:
    int Columns(float width, int n) const;

    Vector2 _cell{100, 100};
    Vector2 _spacing{};
    Constraint _constraint = Constraint::Flexible;
    int _count = 1;
};

}  // namespace engine
