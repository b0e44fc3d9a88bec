/*
 * Moves an element to the cursor while its drag flag is set. StartDrag and EndDrag switch the
 * flag, and Update calls OnDragging in each frame between them.
 */
#include "framework/ui/DragElementUI.h"

#include "framework/input/TouchHandler.h"
#include "framework/utils/GameFuncs.h"
#include "framework/utils/VectorUtility.h"

namespace framework {

void DragElementUI::Awake() { _rectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

void DragElementUI::StartDrag() {
    _isDragging = true;
    onStartDrag.Invoke();
    // Searched anew at every start and after the event, so a listener may first move the element
    // under another parent.
    _canvas = GameFuncs::FindRootCanvasInParents(transform());
}

void DragElementUI::EndDrag() {
    _isDragging = false;
    onEndDrag.Invoke();
}

void DragElementUI::Update() {
    if (_isDragging) OnDragging();
}

void DragElementUI::OnDragging() {
    if (auto* canvas = _canvas.TryGet()) {
        const engine::Vector2 cursor = TouchHandler::CurrentCursorPos();
        transform()->SetPosition(VectorUtility::ScreenToCanvasPosition(*canvas, {cursor.x, cursor.y, 0}));
    }
    // Raised after the move, so listeners read the new position; without a canvas it is raised
    // with the element left in place.
    onDragging.Invoke();
}

}  // namespace framework
