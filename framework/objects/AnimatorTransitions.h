#pragma once
// What an AnimatorStateSwitcher does on the animator for one enum value: a cross-fade to a named state, or
// a list of bool and trigger settings. An empty (null) transition changes nothing on the animator.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"

namespace framework {

class AbstractTransition {
public:
    virtual ~AbstractTransition() = default;
};

// Cross-fade to a state over a duration normalised to the state being left (0: at once).
class CrossFadeTransition : public AbstractTransition {
public:
    explicit CrossFadeTransition(std::string_view stateName, float normalizeDuration = 0)
        : stateHashName(engine::Animator::StringToHash(stateName)),
          normalizeTransitionDuration(normalizeDuration) {}
    CrossFadeTransition(int stateHash, float normalizeDuration)
        : stateHashName(stateHash), normalizeTransitionDuration(normalizeDuration) {}
    const int stateHashName;
    const float normalizeTransitionDuration;
};

class AbstractCondition {
public:
    explicit AbstractCondition(std::string_view name) : stateHashName(engine::Animator::StringToHash(name)) {}
    explicit AbstractCondition(int id) : stateHashName(id) {}
    virtual ~AbstractCondition() = default;
    const int stateHashName;
};

// Sets the animator bool stateHashName to value.
class ConditionBool : public AbstractCondition {
public:
    ConditionBool(std::string_view name, bool v) : AbstractCondition(name), value(v) {}
    ConditionBool(int id, bool v) : AbstractCondition(id), value(v) {}
    const bool value;
};

// Sets the animator trigger stateHashName.
class ConditionTrigger : public AbstractCondition {
public:
    using AbstractCondition::AbstractCondition;
};

// Applies its conditions in list order; empty entries and other kinds are skipped.
class ConditionTransition : public AbstractTransition {
public:
    explicit ConditionTransition(std::vector<std::shared_ptr<AbstractCondition>> list)
        : conditions(std::move(list)) {}
    const std::vector<std::shared_ptr<AbstractCondition>> conditions;
};

}  // namespace framework
