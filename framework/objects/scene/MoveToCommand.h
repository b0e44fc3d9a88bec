#pragma once
// A command that walks an actor to a target position: each frame its mover steps towards the target by
// speed times the frame's time, and the command completes on arrival. Without a mover it cannot move and
// cannot complete, so a queue refuses it; a mover destroyed during the walk ends the walk, and the command
// then can no longer complete. The actor (an engine object) is held weakly: Actor() is empty once it is
// destroyed.
#include <utility>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/objects/scene/AbstractMovalbe2D.h"
#include "framework/objects/scene/Command.h"
#include "framework/objects/scene/IActor.h"

namespace framework {

class MoveToCommand : public Command {
public:
    MoveToCommand(engine::Ref<IActor> actor, engine::Vector2 target, engine::Ref<AbstractMovalbe2D> mover = {},
                  float speed = 1)
        : _actor(std::move(actor)), _target(target), _mover(std::move(mover)), _speed(speed) {}
    ~MoveToCommand() override { Stop(); }

    engine::Ref<IActor> Actor() const { return _actor; }
    engine::Vector2 Target() const { return _target; }
    bool CanComplete() const override { return static_cast<bool>(_mover) && _speed > 0; }
    void Run() override;
    void Stop() override;

private:
    static engine::Coroutine Walk(MoveToCommand* self);

    engine::Ref<IActor> _actor;  // kept for the queue's owner; the command itself moves the mover
    engine::Vector2 _target;
    engine::Ref<AbstractMovalbe2D> _mover;
    float _speed;
    engine::CoroutineHandle _walk;
};

}  // namespace framework
