#include "framework/input/TwoFingersDownFingersGesture.h"

#include "engine/input/Input.h"

namespace framework {
namespace {
// Follows one finger: its start at touch-down, and whether it moved far enough down this frame.
bool MovedDown(const engine::Touch& touch, engine::Vector2& start) {
    if (touch.phase == engine::TouchPhase::Began) {
        start = touch.position;
        return false;
    }
    return touch.phase == engine::TouchPhase::Moved &&
           start.y - touch.position.y > TwoFingersDownFingersGesture::MIN_DISTANCE;
}
}  // namespace

void TwoFingersDownFingersGesture::Check() {
    if (engine::Input::touchCount() < 2) return;
    const bool first = MovedDown(engine::Input::GetTouch(0), _firstFingerStartPos);
    const bool second = MovedDown(engine::Input::GetTouch(1), _secondFingerStartPos);
    if (first && second) onRecognized.Invoke(Type());
}

}  // namespace framework
