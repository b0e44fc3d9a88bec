#pragma once
// Brings an item of a vertical scroll view into view: the view's vertical normalised position is set so
// that the chosen edge (or the centre) of the item's rectangle, plus an offset, comes to the top. Only
// vertical scrolling is implemented. Content that is not taller than the view cannot scroll: the position
// stays at the top.
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace framework {

class ScrollSystem {
public:
    enum class Pivot { Top = 0, Center = 1, Bottom = 2 };
    ENGINE_ENUM_IN_CLASS(Pivot, "ScrollSystem.Pivot", Top, Center, Bottom)
    enum class ScrollingType { Horizontal = 0, Vertical = 1 };
    ENGINE_ENUM_IN_CLASS(ScrollingType, "ScrollSystem.ScrollingType", Horizontal, Vertical)

    ScrollSystem() = default;
    explicit ScrollSystem(engine::ScrollRect* scroll) : _scroll(scroll) {}
    void SetScroll(engine::ScrollRect* scroll) { _scroll = scroll; }

    float ContentHeight() const;
    float ViewHeight() const;

    void ScrollTo(engine::RectTransform* target, Pivot toPivotTarger, ScrollingType scrollingType,
                  float offset);
    void ScrollTo(float verticalNormalizedPosition);

private:
    engine::Ref<engine::ScrollRect> _scroll;
};

}  // namespace framework
