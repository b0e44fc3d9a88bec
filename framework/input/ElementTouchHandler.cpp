/*
 * Turns pointer callbacks into a flag and two events, and separately tests the cursor against the
 * element's rectangle. The flag changes only on enter and exit, while the bounds test is worked
 * out afresh on each call.
 */
#include "framework/input/ElementTouchHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/TouchHandler.h"
#include "framework/utils/GameFuncs.h"
#include "framework/utils/VectorUtility.h"

namespace framework {

void ElementTouchHandler::OnPointerEnter(engine::PointerEventData&) { _isTouchOver = true; }
void ElementTouchHandler::OnPointerExit(engine::PointerEventData&) { _isTouchOver = false; }
void ElementTouchHandler::OnPointerDown(engine::PointerEventData&) { onPointerDown.Invoke(); }
void ElementTouchHandler::OnPointerUp(engine::PointerEventData&) { onPointerUp.Invoke(); }

engine::RectTransform* ElementTouchHandler::Rect() const {
    // The cast gives nullptr for a transform of another kind, which IsTouchInBounds checks for.
    return dynamic_cast<engine::RectTransform*>(gameObject()->transform());
}

bool ElementTouchHandler::IsTouchInBounds() {
    auto* rect = Rect();
    auto* canvas = GameFuncs::FindRootCanvasInParents(gameObject()->transform());
    // Without a rectangle or a root canvas the answer is no, not an error.
    if (!rect || !canvas) return false;
    const auto cursor = TouchHandler::CurrentCursorPos();
    const auto point = VectorUtility::ScreenToCanvasPosition(*canvas, {cursor.x, cursor.y, 0});
    const auto corners = rect->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    // Two opposite corners give the limits: from (0, 0) to (100, 50), x = 100 is already outside.
    return point.x > corners[0].x && point.x < corners[2].x && point.y > corners[0].y && point.y < corners[2].y;
}

}  // namespace framework
