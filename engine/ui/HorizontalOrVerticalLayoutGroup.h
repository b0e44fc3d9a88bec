#pragma once
// Children in a row (HorizontalLayoutGroup) or a column from the top (VerticalLayoutGroup), with spacing.
//  - childControlWidth/Height: the group sets the children's size on that axis (else it keeps theirs).
//  - childForceExpandWidth/Height: a controlled size fills the available space (shared equally along
//    the main axis); otherwise a controlled size is the child's preferred size.
//  - childAlignment places the whole row/column when it is smaller than the rectangle, and each child
//    across the main axis.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float s) { _spacing = s; }
    bool childControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool v) { _controlWidth = v; }
    bool childControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool v) { _controlHeight = v; }
    bool childForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool v) { _expandWidth = v; }
    bool childForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool v) { _expandHeight = v; }

    void SetLayout(const Rect& rect) override;
    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
    float _spacing = 0;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
