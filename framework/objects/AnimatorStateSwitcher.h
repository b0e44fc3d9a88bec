#pragma once
// Maps the values of an enum to animator transitions and remembers the value last switched to: the turn
// visual of the battle screen and other designer-animated widgets name their looks by enum value.
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/objects/AnimatorTransitions.h"

namespace framework {

template <class TState>
class AnimatorStateSwitcher : public engine::Behaviour {
public:
    using Transitions = std::map<TState, std::shared_ptr<AbstractTransition>>;

    explicit AnimatorStateSwitcher(Transitions transitions)
        : _dictionaryStateConditions(std::move(transitions)) {}

    engine::EventView<TState> OnSwithedState() { return engine::EventView<TState>(onSwithedState); }
    TState CurrentState() const { return _currentState; }
    void SetAnimator(engine::Animator* animator) { _animator = animator; }

    // Plays the transition mapped to state, then records it and raises onSwithedState.
    // A state with no entry is the caller's error (std::out_of_range).
    void SwitchState(TState state) {
        auto it = _dictionaryStateConditions.find(state);
        if (it == _dictionaryStateConditions.end())
            throw std::out_of_range("Undefined state: " + StateName(state));
        if (auto* cross = dynamic_cast<const CrossFadeTransition*>(it->second.get())) {
            _animator->CrossFade(cross->stateHashName, cross->normalizeTransitionDuration);
        } else if (auto* cond = dynamic_cast<const ConditionTransition*>(it->second.get())) {
            for (auto& c : cond->conditions) {
                if (auto* b = dynamic_cast<const ConditionBool*>(c.get()))
                    _animator->SetBool(b->stateHashName, b->value);
                else if (auto* t = dynamic_cast<const ConditionTrigger*>(c.get()))
                    _animator->SetTrigger(t->stateHashName);
            }
        }
        _currentState = state;
        onSwithedState.Invoke(state);
    }

private:
    static std::string StateName(TState state) {
        if constexpr (engine::RegisteredEnum<TState>)
            return engine::Enum<TState>::Name(state);
        else
            return std::to_string(static_cast<long long>(state));
    }

    engine::Event<TState> onSwithedState;
    TState _currentState{};
    engine::Ref<engine::Animator> _animator;
    const Transitions _dictionaryStateConditions;
};

}  // namespace framework
