/*
 * Turns a horizontal drag into a book position between two ends fixed at the press. OnPointerDown
 * records the ends, the curve and the finger's position; Update reads them each frame until
 * OnPointerUp clears _isDragging. Awake connects both handlers to the touch area, if one is set.
 */
#include "framework/ui/BookTouchScroller.h"

#include "framework/input/TouchHandler.h"
#include "framework/utils/FastToSlowInterpolate01.h"
#include "framework/utils/LinearInterpolate01.h"

namespace framework {

void BookTouchScroller::Awake() {
    if (auto* area = _elementTouchHandler.TryGet()) {
        Own(area->OnPointerDownEvent().Subscribe([this] { OnPointerDown(); }));
        Own(area->OnPointerUpEvent().Subscribe([this] { OnPointerUp(); }));
    }
}

void BookTouchScroller::OnPointerDown() {
    Book* book = _book.Get();
    const float position = book->CurrentInterpolate();
    // A book at the end it would turn towards ignores the press: returning here leaves _isDragging
    // unset, so Update does not move it.
    if (_direction == ScrollDirection::Right && position <= 0) return;
    if (_direction == ScrollDirection::Left && position >= 1) return;
    _startInterpolate = position;
    if (_direction == ScrollDirection::Right) {
        _interpolate01 = std::make_unique<LinearInterpolate01>();
        _endInterpolate = _startInterpolate - book->InterpolatePerPage();
    } else {
        _interpolate01 = std::make_unique<FastToSlowInterpolate01>(3);
        _endInterpolate = _startInterpolate + book->InterpolatePerPage();
    }
    _currentPageInterpolateIndex = book->CurrentPageIndex();
    _startTouchPosition = TouchHandler::CurrentCursorPos();
    _isDragging = true;
}

void BookTouchScroller::OnPointerUp() {
    // Cleared before the event, so that Update no longer moves the book against a scroll started
    // by a listener.
    _isDragging = false;
    onStopDragging.Invoke();
}

void BookTouchScroller::Update() {
    if (!_isDragging) return;
    const float d = TouchHandler::CurrentCursorPos().x - _startTouchPosition.x;
    float a = 0;
    if (_direction == ScrollDirection::Left)
        a = engine::Mathf::Clamp(d, _minValueDrag, 0);
    else
        a = d < 0 ? 0 : std::min(d, _minValueDrag);
    // Turning Left with _minValueDrag = -1000, a drag of -250 gives -250 / -1000 = 0.25, while a
    // drag to the right is clamped to 0.
    const float k = engine::Mathf::Clamp01(a / _minValueDrag);
    // Computed from the values of the press, not added to the last frame's position, so dragging
    // back takes the turn back too.
    _book->Interpolate(_startInterpolate +
                       _interpolate01->Interpolate(k) * (_endInterpolate - _startInterpolate));
}

}  // namespace framework
