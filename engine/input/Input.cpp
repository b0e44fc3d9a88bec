/*
 * Turns queued raw events into the touch, mouse, key and text state that is read during the frame.
 * The Queue methods only append; Update pumps the sources, clears what belonged to the last frame,
 * then feeds the queue in order to Apply, which hands touches and left-button events on to
 * ApplyTouch. Both return true when an event is used up and false when it must wait for the next
 * frame. All methods share the one static state s.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
bool ValidButton(int b) { return b >= 0 && b < 3; }
int KeyIndex(KeyCode k) { return static_cast<int>(k); }
}  // namespace

// The index is a place in this frame's list, not a finger id, and the touch is returned as a copy.
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("Input.GetTouch: no touch at index " + std::to_string(index));
    return s.touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int b) { return ValidButton(b) && s.buttons[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && s.buttonsDown[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && s.buttonsUp[b]; }
bool Input::GetKey(KeyCode k) { return s.keys[KeyIndex(k)]; }
bool Input::GetKeyDown(KeyCode k) { return s.keysDown[KeyIndex(k)]; }
bool Input::GetKeyUp(KeyCode k) { return s.keysUp[KeyIndex(k)]; }
bool Input::anyKey() {
    for (bool k : s.keys)
        if (k) return true;
    return s.buttons[0] || s.buttons[1] || s.buttons[2];
}

void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
    s.queue.push_back({Raw::TouchEvent, fingerId, phase, false, position, {}});
}
void Input::QueueMouseMove(Vector2 position) {
    s.queue.push_back({Raw::MouseMove, 0, TouchPhase::Moved, false, position, {}});
}
void Input::QueueMouseButton(int button, bool down, Vector2 position) {
    s.queue.push_back({Raw::MouseButton, button, TouchPhase::Began, down, position, {}});
}
void Input::QueueKey(KeyCode key, bool down) {
    s.queue.push_back({Raw::Key, KeyIndex(key), TouchPhase::Began, down, {}, {}});
}
void Input::QueueText(std::string_view utf8) {
    s.queue.push_back({Raw::Text, 0, TouchPhase::Began, false, {}, std::string(utf8)});
}

// Adding a source twice has no effect, so it is pumped once per Update. The list owns nothing:
// remove a source before destroying it.
void Input::AddSource(IInputSource* source) {
    if (std::find(s.sources.begin(), s.sources.end(), source) == s.sources.end()) s.sources.push_back(source);
}
void Input::RemoveSource(IInputSource* source) { std::erase(s.sources, source); }

// Sources stay registered across a reset, while everything else returns to its default, including
// multi-touch, which is switched on again.
void Input::Reset() {
    auto sources = std::move(s.sources);
    s = State{};
    s.sources = std::move(sources);
}

Touch* Input::FindTouch(int fingerId) {
    for (auto& t : s.touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// False when the event must wait for the next frame (its finger already changed phase in this one).
bool Input::ApplyTouch(int fingerId, TouchPhase phase, Vector2 position) {
    Touch* t = FindTouch(fingerId);
    const bool changedThisFrame = t && (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended ||
                                        t->phase == TouchPhase::Canceled);
    switch (phase) {
        case TouchPhase::Began:
            // Two presses of one finger queued together give Began on frame 1, Canceled on frame 2
            // and Began on frame 3; the second press stays queued until then.
            if (t) {
                // A new press of a finger still down: the old touch is cancelled, the new one begins next
                // frame.
                if (!changedThisFrame) t->phase = TouchPhase::Canceled;
                return false;
            }
            if (!s.multiTouch && !s.touches.empty()) return true;  // further fingers are ignored
            s.touches.push_back({fingerId, position, {}, TouchPhase::Began});
            return true;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!t) return true;
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
            // Deltas add up over the frame: moves from x 10 to 13 and then to 20 give 3 + 7 = 10.
            // A touch that began this frame keeps phase Began even when it moves.
            t->deltaPosition += position - t->position;
            t->position = position;
            if (t->phase != TouchPhase::Began && t->deltaPosition != Vector2{}) t->phase = TouchPhase::Moved;
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!t) return true;
            if (changedThisFrame) return false;
            t->deltaPosition += position - t->position;
            t->position = position;
            t->phase = phase;
            return true;
    }
    return true;
}

bool Input::Apply(const Raw& e) {
    switch (e.kind) {
        case Raw::TouchEvent:
            return ApplyTouch(e.id, e.phase, e.position);
        case Raw::MouseMove:
            s.mouse = e.position;
            if (s.buttons[0]) {
                if (!ApplyTouch(0, TouchPhase::Moved, e.position)) return false;
                if (s.twoFingers)
                    ApplyTouch(1, TouchPhase::Moved, e.position + Vector2{TWO_FINGER_OFFSET, 0});
            }
            return true;
        case Raw::MouseButton: {
            if (!ValidButton(e.id)) return true;
            if (s.buttonsDown[e.id] || s.buttonsUp[e.id]) return false;
            if (s.buttons[e.id] == e.down) return true;
            s.mouse = e.position;
            if (e.id == 0) {
                const TouchPhase phase = e.down ? TouchPhase::Began : TouchPhase::Ended;
                if (Touch* t = FindTouch(0); e.down && t) return false;  // the last press has not gone yet
                if (!ApplyTouch(0, phase, e.position)) return false;
                // The two-finger choice is made at the press, from the keys applied so far, and
                // kept until the release, so letting go of Ctrl or Shift in between does not lift
                // finger 1. A press at (300, 200) puts finger 1 at (400, 200).
                if (e.down)
                    s.twoFingers = (GetKey(KeyCode::LeftControl) || GetKey(KeyCode::RightControl)) &&
                                   (GetKey(KeyCode::LeftShift) || GetKey(KeyCode::RightShift));
                if (s.twoFingers) ApplyTouch(1, phase, e.position + Vector2{TWO_FINGER_OFFSET, 0});
                if (!e.down) s.twoFingers = false;
            }
            // Set only after the touch was accepted: a false return above leaves the button state
            // unchanged, so the same event can be tried again next frame.
            s.buttons[e.id] = e.down;
            (e.down ? s.buttonsDown : s.buttonsUp)[e.id] = true;
            return true;
        }
        case Raw::Key:
            if (e.id <= 0 || e.id >= KeyIndex(KeyCode::Count)) return true;
            if (s.keysDown[e.id] || s.keysUp[e.id]) return false;
            // A repeat of the state the key already has, such as a second press while it is held,
            // is used up without a new Down or Up flag.
            if (s.keys[e.id] == e.down) return true;
            s.keys[e.id] = e.down;
            (e.down ? s.keysDown : s.keysUp)[e.id] = true;
            return true;
        case Raw::Text:
            s.text += e.text;
            return true;
    }
    return true;
}

void Input::Update() {
    // Walks a copy, so the loop stays valid when PumpInput adds or removes sources. Events queued
    // here are still applied in this Update.
    for (auto* src : std::vector<IInputSource*>(s.sources)) src->PumpInput();
    // Last frame's ended touches go; the rest stand still until an event moves them.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        // Replacing Began here is what lets a release held back last frame be applied below.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::fill(std::begin(s.buttonsDown), std::end(s.buttonsDown), false);
    std::fill(std::begin(s.buttonsUp), std::end(s.buttonsUp), false);
    std::fill(std::begin(s.keysDown), std::end(s.keysDown), false);
    std::fill(std::begin(s.keysUp), std::end(s.keysUp), false);
    s.text.clear();
    // Stops at the first event that must wait. The rest stay queued, even those for other fingers
    // and keys, so that no event overtakes an earlier one.
    std::size_t applied = 0;
    while (applied < s.queue.size() && Apply(s.queue[applied])) ++applied;
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));
    for (auto& t : s.touches)
        if (t.phase == TouchPhase::Stationary && t.deltaPosition != Vector2{}) t.phase = TouchPhase::Moved;
}

}  // namespace engine
