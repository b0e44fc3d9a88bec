#pragma once
// Runs a queue of commands one after another: each starts when the one before it completes, and the
// commander works until the last has completed. A queue holding a command that can never complete is
// refused when it is set, so the commander never waits for ever.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/objects/scene/Command.h"

namespace framework {

class ActorCommander {
public:
    ~ActorCommander();
    // Clears the queue and enqueues the commands in order.
    void SetCommands(std::vector<std::shared_ptr<Command>> commands);
    // Fails on an empty queue ("Have no commands") or while working. A command whose Run fails ends the
    // work (IsWorking false, later commands stay queued) and its failure reaches the caller.
    void DoCommads();
    // False also once the running command can no longer complete (a walk whose mover was destroyed): the
    // work has ended as if its Run had failed, and the later commands stay queued.
    bool IsWorking() const { return _isWorking && !Stalled(); }

private:
    bool Stalled() const { return _current && !_current->CanComplete(); }
    void Abandon();
    void RunNext();
    void OnCommandComplete();

    std::deque<std::shared_ptr<Command>> _commands;
    std::shared_ptr<Command> _current;
    engine::EventToken _completion;
    bool _isWorking = false;
};

}  // namespace framework
