#pragma once
// What the player does with the screen and the keyboard, frame by frame.
//  - Touches: count, and per touch a finger id, phase (Began, Moved, Stationary, Ended, Canceled) and
//    position in pixels with the origin at the bottom-left. A touch that ended is still listed, with
//    phase Ended and its release position, in the frame it ended; it is gone the frame after.
//  - Mouse: position and buttons. On the desktop the left button is the first finger (finger id 0).
//    Holding Ctrl+Shift while pressing the left button makes two fingers: finger 1 follows the mouse
//    TWO_FINGER_OFFSET pixels to its right (the stand-in for a two-finger swipe, see docs/input.md).
//  - Keys: held, went down this frame, went up this frame; the text typed this frame.
//  - With multi-touch off only the first finger is listed.
// Back-ends (the SDL window, the automation driver, tests) queue raw events at any time; Update, called
// once at the start of every frame's platform events, applies them. One finger or key changes phase at
// most once per frame: a press and a release queued for the same frame are seen on two frames.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// A producer of raw input events (the SDL window); pumped by Input::Update.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual void PumpInput() = 0;
};

namespace detail {
struct InputRaw {
    enum Kind { TouchEvent, MouseMove, MouseButton, Key, Text } kind;
    int id = 0;  // finger, button or key
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
    Vector2 position;
    std::string text;
};
struct InputState {
    std::vector<Touch> touches;
    std::vector<InputRaw> queue;
    std::vector<IInputSource*> sources;
    Vector2 mouse;
    bool buttons[3] = {};
    bool buttonsDown[3] = {};
    bool buttonsUp[3] = {};
    bool keys[static_cast<int>(KeyCode::Count)] = {};
    bool keysDown[static_cast<int>(KeyCode::Count)] = {};
    bool keysUp[static_cast<int>(KeyCode::Count)] = {};
    std::string text;
    bool multiTouch = true;
    bool twoFingers = false;  // the Ctrl+Shift stand-in is on for the current mouse press
};
}  // namespace detail

class Input {
public:
    static constexpr float TWO_FINGER_OFFSET = 100;

    static int touchCount() { return static_cast<int>(s.touches.size()); }
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches() { return s.touches; }
    static bool multiTouchEnabled() { return s.multiTouch; }
    static void SetMultiTouchEnabled(bool on) { s.multiTouch = on; }

    static Vector2 mousePosition() { return s.mouse; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static const std::string& inputString() { return s.text; }

    // --- back-ends
    static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void QueueMouseMove(Vector2 position);
    static void QueueMouseButton(int button, bool down, Vector2 position);
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(std::string_view utf8);
    static void AddSource(IInputSource* source);
    static void RemoveSource(IInputSource* source);
    // Applies the queued events: the frame's input state. Called once per frame.
    static void Update();
    // Forgets all state and queued events (a new world, a test).
    static void Reset();

private:
    using Raw = detail::InputRaw;
    using State = detail::InputState;
    static bool Apply(const Raw& e);
    static Touch* FindTouch(int fingerId);
    static bool ApplyTouch(int fingerId, TouchPhase phase, Vector2 position);

    static inline State s{};
};

}  // namespace engine
