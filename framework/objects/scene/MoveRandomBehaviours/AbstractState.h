#pragma once
// A state of the random wanderer: run when switched to, stopped at every switch, stepped every frame.
#include "framework/objects/IState.h"
#include "framework/objects/IStateSwitcher.h"
#include "framework/objects/scene/MoveRandomBehaviours/MoveData.h"

namespace framework::MoveRandomBehaviours {

class AbstractState : public IState {
public:
    virtual void Init(IStateSwitcher<AbstractState>* stateSwitcher, MoveData* moveData) {
        _stateSwitcher = stateSwitcher;
        _moveData = moveData;
    }
    void Run() override = 0;
    void Stop() override = 0;
    virtual void OnUpdate() = 0;

protected:
    IStateSwitcher<AbstractState>* _stateSwitcher = nullptr;  // the machine that owns this state
    MoveData* _moveData = nullptr;                            // owned by the wanderer that owns the machine
};

}  // namespace framework::MoveRandomBehaviours
