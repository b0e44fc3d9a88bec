#pragma once
// A command that walks an actor to a target position: each frame its mover steps towards the target by
// speed times the frame's time, and the command completes on arrival. Without a mover it cannot move and
// cannot complete, so a queue refuses it.
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/objects/scene/AbstractMovalbe2D.h"
#include "framework/objects/scene/Command.h"
#include "framework/objects/scene/IActor.h"

namespace framework {

class MoveToCommand : public Command {
public:
    MoveToCommand(IActor* actor, engine::Vector2 target, AbstractMovalbe2D* mover = nullptr, float speed = 1)
        : _actor(actor), _target(target), _mover(mover), _speed(speed) {}
    ~MoveToCommand() override { Stop(); }

    IActor* Actor() const { return _actor; }
    engine::Vector2 Target() const { return _target; }
    bool CanComplete() const override { return static_cast<bool>(_mover) && _speed > 0; }
    void Run() override;
    void Stop() override;

private:
    static engine::Coroutine Walk(MoveToCommand* self);

    IActor* _actor;  // kept for the queue's owner; the command itself moves the mover
    engine::Vector2 _target;
    engine::Ref<AbstractMovalbe2D> _mover;
    float _speed;
    engine::CoroutineHandle _walk;
};

}  // namespace framework
