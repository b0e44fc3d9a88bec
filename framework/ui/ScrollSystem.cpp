/*
 * Converts an item's place inside the content into a normalised position, where 1 is the top and 0
 * the bottom, and hands it to the scroll view. The height getters throw an error naming the view
 * when a rectangle is missing.
 */
#include "framework/ui/ScrollSystem.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace framework {

namespace {
engine::RectTransform* Required(engine::RectTransform* rect, const engine::ScrollRect& scroll,
                                const char* what) {
    if (!rect) throw std::logic_error("Scroll view '" + scroll.gameObject()->name() + "' has no " + what);
    return rect;
}
}  // namespace

float ScrollSystem::ContentHeight() const {
    return Required(_scroll->content(), *_scroll, "content rectangle")->rect().height;
}

float ScrollSystem::ViewHeight() const {
    return Required(dynamic_cast<engine::RectTransform*>(_scroll->transform()), *_scroll,
                    "rectangle of its own")
        ->rect()
        .height;
}

void ScrollSystem::ScrollTo(float verticalNormalizedPosition) {
    _scroll->SetVerticalNormalizedPosition(verticalNormalizedPosition);
}

void ScrollSystem::ScrollTo(engine::RectTransform* target, Pivot toPivotTarger, ScrollingType scrollingType,
                            float offset) {
    // Refused before the scroll view is touched, so a failed call leaves its position alone.
    if (scrollingType != ScrollingType::Vertical)
        throw std::logic_error("Scrolling type: " + engine::Enum<ScrollingType>::Name(scrollingType) +
                               " is not implemented");
    const engine::Rect r = target->rect();
    float pivotOffset = 0;
    switch (toPivotTarger) {
        case Pivot::Top:
            pivotOffset = r.y;
            break;
        case Pivot::Center:
            pivotOffset = r.center().y;
            break;
        case Pivot::Bottom:
            pivotOffset = r.yMax();
            break;
        default:
            throw std::logic_error("Pivot type: " + engine::Enum<Pivot>::Name(toPivotTarger));
    }
    const engine::RectTransform* content = _scroll->content();
    float anchoredSum = 0;
    // Adds up the vertical offsets from the target through its ancestors, stopping before the
    // content, so nested items work too; a rectangle without a parent rectangle also ends the
    // walk.
    for (engine::RectTransform* current = target; current && current != content && current->parentRect();
         current = current->parentRect())
        anchoredSum += current->anchoredPosition().y;

    const float scrollable = ContentHeight() - ViewHeight();
    // The division below needs a positive scrollable height.
    if (scrollable <= 0) {
        ScrollTo(1.f);
        return;
    }
    // With content 2000 and view 500 high, a sum of -500 and a pivot offset of -50 give a distance
    // of 450, and 1 - 450 / 1500 = 0.7.
    const float position = 1 - std::fabs(anchoredSum - (pivotOffset + offset)) / scrollable;
    // Items near the end can give a negative position; clamping stops at the bottom.
    ScrollTo(engine::Mathf::Clamp01(position));
}

}  // namespace framework
