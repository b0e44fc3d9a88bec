/*
 * Builds the shared MoveData from the configured mover and ranges, starts the state machine on it
 * and steps that machine once per frame. Configure has to come before Awake, which copies the
 * ranges and takes the mover's transform.
 */
#include "framework/objects/scene/MoveRandomInFrame.h"

#include "engine/core/GameObject.h"

namespace framework {

void MoveRandomInFrame::Awake() {
    AbstractMovalbe2D* mover = _movalbeObject.Get();
    _moveData = std::make_unique<MoveRandomBehaviours::MoveData>(mover, mover->transform(), _moveSpeedRange,
                                                                 _turnSpeedRange);
    _moveData->xRange = _xRange;
    _moveData->yRange = _yRange;
    auto* behaviour = GetComponent<MoveRandomBehaviours::MoveRandomBehaviour>();
    if (!behaviour) behaviour = gameObject()->AddComponent<MoveRandomBehaviours::MoveRandomBehaviour>();
    _behaviour = behaviour;
    behaviour->Init(_moveData.get());
}

void MoveRandomInFrame::Update() {
    if (auto* b = _behaviour.TryGet()) b->OnUpdate();
}

}  // namespace framework
