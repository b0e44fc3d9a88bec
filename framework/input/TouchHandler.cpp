/*
 * Update polls the first touch, steps through its phase and raises the matching events. Two fields
 * carry over between frames: _isDrag, which decides whether a release counts as a tap, and
 * _prevPos, from which the next move is measured. SimulateDrag and SetDefault change the marks
 * without needing a touch.
 */
#include "framework/input/TouchHandler.h"

#include <cmath>

#include "engine/input/Screen.h"

namespace framework {
namespace {
// Positions come as floats: a designer's 0.1 px threshold must not be crossed by rounding alone.
constexpr float kThresholdSlack = 1e-4f;
}  // namespace

engine::Vector2 TouchHandler::CurrentCursorPos() {
    if (engine::Input::touchCount() == 0) return {0, 0};
    return engine::Input::GetTouch(0).position;
}

void TouchHandler::SimulateDrag() {
    onTouch.Invoke();
    _isPressed = true;
    _isDrag = true;
    onDraging.Invoke({0, 0});
}

void TouchHandler::SetDefault() {
    _isPressed = false;
    _isDrag = false;
}

bool TouchHandler::BeyondDragDistance(float d) const { return std::fabs(d) > _minDistToDrag + kThresholdSlack; }

void TouchHandler::Update() {
    if (engine::Input::touchCount() == 0) return;
    _touch = engine::Input::GetTouch(0);
    switch (_touch.phase) {
        case engine::TouchPhase::Began:
            _prevPos = _touch.position;
            _isDrag = false;
            onTouch.Invoke();
            break;
        case engine::TouchPhase::Moved:
            _deltaVect = _prevPos - _touch.position;
            // The mark is only set here, never cleared, so a slow move later in the same touch is
            // still reported. The axes are tested apart: with a threshold of 10, a move of (8, 8)
            // does not start a drag.
            if (BeyondDragDistance(_deltaVect.x) || BeyondDragDistance(_deltaVect.y)) _isDrag = true;
            if (_isDrag) {
                onDraging.Invoke({_deltaVect.x / static_cast<float>(engine::Screen::width()),
                                  _deltaVect.y / static_cast<float>(engine::Screen::height())});
            }
            break;
        case engine::TouchPhase::Ended:
            // Must come before _isDrag is cleared, or every drag would end as a tap too.
            if (!_isDrag) onTapSceen.Invoke();
            _isDrag = false;
            onUnTouch.Invoke();
            break;
        case engine::TouchPhase::Canceled:
            // The drag ends with the touch, but a cancelled touch is no tap.
            _isDrag = false;
            onUnTouch.Invoke();
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
    // Runs after the switch, because Moved still needs the position of the frame before.
    _prevPos = CurrentCursorPos();
}

}  // namespace framework
