#include "framework/objects/scene/MoveToCommand.h"

#include <stdexcept>

#include "engine/core/Time.h"

namespace framework {

void MoveToCommand::Run() {
    if (!CanComplete()) throw std::logic_error("MoveToCommand has no mover and can not complete");
    Stop();
    _walk = _mover->StartCoroutine(Walk(this));
    // An inactive mover runs no walk, and a walk that never runs never completes.
    if (_walk.IsEmpty()) throw std::logic_error("MoveToCommand can not move: its mover is inactive");
}

void MoveToCommand::Stop() {
    if (auto* mover = _mover.TryGet()) mover->StopCoroutine(_walk);
    _walk.Reset();
}

engine::Coroutine MoveToCommand::Walk(MoveToCommand* self) {
    while (true) {
        AbstractMovalbe2D* mover = self->_mover.Get();
        const float step = self->_speed * engine::Time::deltaTime();
        // Arrival is the step that reaches the target: a position read back under a scaled or turned
        // parent is not bit-exact, so waiting for equality could wait for ever.
        const bool arrives = (self->_target - mover->Position()).Magnitude() <= step;
        mover->MoveToward(self->_target, step);
        if (arrives) break;
        co_await engine::NextFrame();
    }
    self->onComplete.Invoke();
}

}  // namespace framework
