#pragma once
// Follows the first finger each frame and turns it into touch, release, tap and drag events for a scene.
// Its static CurrentCursorPos is the one place the rest of the game asks where the finger is (card
// dragging, card targeting, the book pager, drag elements). Positions are screen pixels, origin bottom-left.
//
// A move of more than _minDistToDrag pixels in one frame, on either axis, makes the touch a drag; from then
// on every move is reported through onDraging as a fraction of the screen size (previous minus current
// position, so a move to the right gives a negative x). Releasing a touch that never dragged is a tap.
// A cancelled touch (the system took the finger away) ends like a release, but never as a tap.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace framework {

class TouchHandler : public engine::Behaviour {
public:
    // The first finger's screen position, or (0, 0) when no finger touches the screen.
    static engine::Vector2 CurrentCursorPos();

    engine::EventView<> OnTouch() { return engine::EventView<>(onTouch); }
    engine::EventView<> OnUnTouch() { return engine::EventView<>(onUnTouch); }
    engine::EventView<> OnTapSceen() { return engine::EventView<>(onTapSceen); }
    engine::EventView<engine::Vector2> OnDraging() { return engine::EventView<engine::Vector2>(onDraging); }

    // Acts as if a drag were under way: raises onTouch, marks the touch pressed and dragging, then raises
    // onDraging with (0, 0).
    void SimulateDrag();
    // Clears the pressed and dragging marks.
    void SetDefault();

    void SetMinDistToDrag(float pixels) { _minDistToDrag = pixels; }
    bool IsDrag() const { return _isDrag; }
    bool IsPressed() const { return _isPressed; }

    void Update() override;

private:
    bool BeyondDragDistance(float d) const;

    engine::Event<> onTouch;
    engine::Event<> onUnTouch;
    engine::Event<> onTapSceen;
    engine::Event<engine::Vector2> onDraging;
    float _minDistToDrag = 0.1f;  // designer field, pixels
    bool _isPressed = false;
    bool _isDrag = false;
    engine::Vector2 _prevPos;
    engine::Vector2 _deltaVect;
    engine::Touch _touch;
};

}  // namespace framework
