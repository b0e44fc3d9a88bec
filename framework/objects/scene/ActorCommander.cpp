#include "framework/objects/scene/ActorCommander.h"

#include <stdexcept>

#include "engine/core/Record.h"

namespace framework {

ActorCommander::~ActorCommander() {
    _completion.Remove();
    if (_current) _current->Stop();
}

void ActorCommander::SetCommands(std::vector<std::shared_ptr<Command>> commands) {
    for (auto& c : commands) {
        if (c && c->CanComplete()) continue;
        const Command* refused = c.get();
        throw std::invalid_argument("Command can not complete: " +
                                    (refused ? engine::ShortTypeName(typeid(*refused)) : std::string("none")));
    }
    _commands.assign(commands.begin(), commands.end());
}

void ActorCommander::DoCommads() {
    if (_isWorking && Stalled()) Abandon();
    if (_commands.empty()) throw std::logic_error("Have no commands");
    if (_isWorking) throw std::logic_error("Can not Call DoCommads while IsWorking");
    _isWorking = true;
    RunNext();
}

void ActorCommander::RunNext() {
    _current = _commands.front();
    _commands.pop_front();
    _completion = _current->OnComplete().Subscribe([this] { OnCommandComplete(); });
    const auto running = _current;  // keeps the command alive while it runs, even once the queue lets go of it
    try {
        running->Run();
    } catch (...) {
        // A command that fails to run will not complete: stop working rather than wait for it.
        _completion.Remove();
        _current.reset();
        _isWorking = false;
        throw;
    }
}

void ActorCommander::Abandon() {
    _completion.Remove();
    _current->Stop();
    _current.reset();
    _isWorking = false;
}

void ActorCommander::OnCommandComplete() {
    _completion.Remove();
    if (!_commands.empty()) {
        RunNext();
        return;
    }
    _current.reset();
    _isWorking = false;
}

}  // namespace framework
