/*
 * Keeps a label with a random number, redrawn by a repeater that the fixed steps drive.
 */
#include "lobby/frame/OnlineUsersCounterVisualizer.h"

#include "engine/core/Random.h"

namespace lobby {

void OnlineUsersCounterVisualizer::Awake() {
    framework::Panel::Awake();
    // FixedUpdate uses the repeater without a null check, so it must exist before the first fixed
    // step.
    _repeaterAction = std::make_unique<framework::RepeatersFramesToAction>(_frames, [this] { Refresh(); });
    Refresh();
}

void OnlineUsersCounterVisualizer::FixedUpdate() { _repeaterAction->NextFrame(); }

void OnlineUsersCounterVisualizer::Refresh() {
    _stringBuilder.clear();
    _stringBuilder += "Online: ";
    _stringBuilder += std::to_string(engine::Random::Range(_usersCountRange.min, _usersCountRange.max));
    _txt->SetText(_stringBuilder);
}

}  // namespace lobby
