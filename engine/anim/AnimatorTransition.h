#pragma once
// A transition of an animator controller: from one state (or from any state) to another when all its
// conditions on the parameters hold and, when it has an exit time, once the source state has played that
// far. Durations and times are normalised: a duration of 0.5 lasts half the source state's length, an
// exit time of 1 is the end of the source state, an offset of 0.25 starts the destination a quarter in.
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

class AnimatorTransition {
public:
    // The source of a transition that may start from every state.
    static constexpr int AnyState = 0;

    AnimatorTransition(int from, int to) : _from(from), _to(to) {}

    int from() const { return _from; }
    int to() const { return _to; }
    const std::vector<AnimatorCondition>& conditions() const { return _conditions; }
    float duration() const { return _duration; }
    float offset() const { return _offset; }
    bool hasExitTime() const { return _hasExitTime; }
    float exitTime() const { return _exitTime; }
    bool canTransitionToSelf() const { return _canTransitionToSelf; }

    // A bool parameter equal to `value`.
    AnimatorTransition& WhenBool(std::string_view parameter, bool value);
    // A trigger parameter that is set; firing the transition consumes it.
    AnimatorTransition& WhenTrigger(std::string_view parameter);
    // An int or float parameter compared with a threshold.
    AnimatorTransition& When(std::string_view parameter, AnimatorConditionMode mode, float threshold);
    AnimatorTransition& Duration(float normalized);
    AnimatorTransition& Offset(float normalized);
    AnimatorTransition& ExitTime(float normalized);
    // For transitions from any state: whether it may restart the state it leads to (true by default).
    AnimatorTransition& CanTransitionToSelf(bool value);

private:
    int _from;
    int _to;
    std::vector<AnimatorCondition> _conditions;
    float _duration = 0;
    float _offset = 0;
    bool _hasExitTime = false;
    float _exitTime = 1;
    bool _canTransitionToSelf = true;
};

}  // namespace engine
