#pragma once
// The list-of-states machine: the concrete machine lists its state objects in _allStates; switching to a
// state kind stops every state in list order and runs the first state of that kind (a subclass counts).
// The chest slots and the random wanderer are built on it.
//
// Switching to a kind that no listed state has is refused at once with std::invalid_argument naming the
// kind, before any state is stopped: the machine keeps its state instead of being left with none.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Record.h"
#include "framework/objects/IState.h"
#include "framework/objects/IStateSwitcher.h"

namespace framework {

template <class TAbsractState>
class AbstractStationBehaviour : public engine::Behaviour,
                                 public IStateSwitcher<TAbsractState>,
                                 public IState {
public:
    using IStateSwitcher<TAbsractState>::SwitchState;

    // Stops every state in list order; the current state stays the same.
    void Stop() override {
        for (auto& s : _allStates) s->Stop();
    }
    // Runs the current state; a machine that was never switched has none and refuses.
    void Run() override {
        if (!_currentState) throw std::logic_error("The state machine has no current state to run");
        _currentState->Run();
    }
    TAbsractState* CurrentState() const { return _currentState; }

protected:
    template <class T>
    T* GetState() const {
        for (auto& s : _allStates)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    void SwitchStateOfKind(const std::type_info& kind,
                           typename IStateSwitcher<TAbsractState>::KindTest isOfKind) override {
        TAbsractState* next = nullptr;
        for (auto& s : _allStates)
            if (isOfKind(s.get())) {
                next = s.get();
                break;
            }
        if (!next) throw std::invalid_argument("No listed state of kind: " + engine::ShortTypeName(kind));
        Stop();
        _currentState = next;
        _currentState->Run();
    }

    std::vector<std::unique_ptr<TAbsractState>> _allStates;
    TAbsractState* _currentState = nullptr;
};

}  // namespace framework
