/*
 * Runs a two-state cycle over one shared MoveData: choosing a leg switches straight on to walking,
 * and walking switches back when the leg's time is used up. Init builds both states and starts the
 * cycle.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/objects/scene/MoveRandomBehaviours/FindNewTargetState.h"
#include "framework/objects/scene/MoveRandomBehaviours/MoveRandomBehaviour.h"
#include "framework/objects/scene/MoveRandomBehaviours/MoveState.h"

namespace framework::MoveRandomBehaviours {

void FindNewTargetState::Run() {
    MoveData& d = *_moveData;
    d.durationMove = DURATION_MOVE;
    d.moveDirection = MoveDirections::Forward;
    const engine::Vector3 p = d.Position();
    // The first match decides, x before y: a wanderer both left of the frame and above it turns
    // left, not right.
    if (p.x < d.xRange.min)
        d.turnDirection = TurnDirections::Left;
    else if (p.x > d.xRange.max)
        d.turnDirection = TurnDirections::Right;
    else if (p.y < d.yRange.min)
        d.turnDirection = TurnDirections::Left;
    else if (p.y > d.yRange.max)
        d.turnDirection = TurnDirections::Right;
    else
        d.turnDirection = static_cast<TurnDirections>(engine::Random::Range(0, 3));
    d.DrawSpeeds();
    _stateSwitcher->SwitchState<MoveState>();
}

void MoveState::OnUpdate() {
    MoveData& d = *_moveData;
    const float dt = engine::Time::deltaTime();
    AbstractMovalbe2D* mover = d.movalbeObject();
    if (d.moveDirection == MoveDirections::Forward) mover->MoveForward(d.CurrentMoveSpeed() * dt);
    if (d.moveDirection == MoveDirections::Back) mover->MoveBack(d.CurrentMoveSpeed() * dt);
    if (d.turnDirection == TurnDirections::Left) mover->TurnLeft(d.CurrentTurnSpeed() * dt);
    if (d.turnDirection == TurnDirections::Right) mover->TurnRight(d.CurrentTurnSpeed() * dt);
    // Overshoot is not carried over: with 0.01 s left and a 0.03 s frame the leg ends at -0.02,
    // and the next starts at a full 2.
    d.durationMove -= dt;
    if (d.durationMove <= 0) _stateSwitcher->SwitchState<FindNewTargetState>();
}

void MoveRandomBehaviour::Init(MoveData* moveData) {
    _allStates.clear();
    _allStates.push_back(std::make_unique<FindNewTargetState>());
    _allStates.push_back(std::make_unique<MoveState>());
    // The data goes in before the switch below, because the first state's Run dereferences it
    // immediately.
    for (auto& s : _allStates) s->Init(this, moveData);
    SwitchState<FindNewTargetState>();
}

}  // namespace framework::MoveRandomBehaviours
