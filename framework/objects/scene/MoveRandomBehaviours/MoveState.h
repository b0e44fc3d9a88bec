#pragma once
// Walks one leg of the wanderer: every frame a step forwards or back and a turn, by the leg's speeds
// times the frame's time, until the leg's time is over; then a new leg is chosen.
#include "framework/objects/scene/MoveRandomBehaviours/AbstractState.h"

namespace framework::MoveRandomBehaviours {

class MoveState : public AbstractState {
public:
    void Run() override {}
    void Stop() override {}
    void OnUpdate() override;
};

}  // namespace framework::MoveRandomBehaviours
