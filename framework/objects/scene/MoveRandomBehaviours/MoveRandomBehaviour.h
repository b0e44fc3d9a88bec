#pragma once
// The random wanderer's machine: a FindNewTargetState and a MoveState, started on the first.
#include "framework/objects/AbstractStationBehaviour.h"
#include "framework/objects/scene/MoveRandomBehaviours/AbstractState.h"

namespace framework::MoveRandomBehaviours {

class MoveRandomBehaviour : public AbstractStationBehaviour<AbstractState> {
public:
    void Init(MoveData* moveData);
    // The current state's per-frame step; its owner calls it each frame.
    void OnUpdate() {
        if (_currentState) _currentState->OnUpdate();
    }
};

}  // namespace framework::MoveRandomBehaviours
