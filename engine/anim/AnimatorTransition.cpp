/*
 * Records a transition's settings through chained calls. Conditions accumulate, while the other
 * setters overwrite the earlier value. Parameter names are stored as hashes and are not checked
 * against a controller here.
 */
#include "engine/anim/AnimatorTransition.h"

#include <algorithm>

#include "engine/anim/AnimatorHash.h"

namespace engine {

AnimatorTransition& AnimatorTransition::WhenBool(std::string_view parameter, bool value) {
    _conditions.push_back({AnimatorHash::StringToHash(parameter),
                           value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot, 0});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenTrigger(std::string_view parameter) {
    // Stores the same condition as WhenBool with true, so only the parameter's declared type tells
    // a trigger from a bool.
    _conditions.push_back({AnimatorHash::StringToHash(parameter), AnimatorConditionMode::If, 0});
    return *this;
}

AnimatorTransition& AnimatorTransition::When(std::string_view parameter, AnimatorConditionMode mode,
                                             float threshold) {
    _conditions.push_back({AnimatorHash::StringToHash(parameter), mode, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::Duration(float normalized) {
    // Negative values become 0, but there is no upper limit: 1.5 is kept.
    _duration = std::max(0.f, normalized);
    return *this;
}

AnimatorTransition& AnimatorTransition::Offset(float normalized) {
    _offset = std::max(0.f, normalized);
    return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalized) {
    // Calling this at all turns the exit time on, even with 0.
    _hasExitTime = true;
    _exitTime = std::max(0.f, normalized);
    return *this;
}

AnimatorTransition& AnimatorTransition::CanTransitionToSelf(bool value) {
    _canTransitionToSelf = value;
    return *this;
}

}  // namespace engine
