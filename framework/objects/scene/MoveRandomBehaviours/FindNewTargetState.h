#pragma once
// Chooses the wanderer's next two-second leg: forwards, turning back towards its frame when it has left
// it (left of or below the frame: turn left; right of or above it: turn right), else a random turn (none
// included), at speeds drawn from the ranges; then hands over to MoveState.
#include "framework/objects/scene/MoveRandomBehaviours/AbstractState.h"

namespace framework::MoveRandomBehaviours {

class FindNewTargetState : public AbstractState {
public:
    static constexpr float DURATION_MOVE = 2;
    void Run() override;
    void Stop() override {}
    void OnUpdate() override {}
};

}  // namespace framework::MoveRandomBehaviours
