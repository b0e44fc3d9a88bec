#pragma once
// One step of an ActorCommander's queue: run, stopped, and completing through onComplete.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace framework {

class Command {
public:
    virtual ~Command() = default;
    virtual engine::EventView<> OnComplete() { return engine::EventView<>(onComplete); }
    virtual void Run() = 0;
    virtual void Stop() = 0;
    // Whether the command can ever complete; a queue refuses one that cannot, so it never stalls.
    virtual bool CanComplete() const { return true; }

protected:
    engine::Event<> onComplete;
};

}  // namespace framework
