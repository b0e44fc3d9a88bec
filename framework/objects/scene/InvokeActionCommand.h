#pragma once
// A command that calls its action (when it has one) and completes at once.
#include <functional>

#include "framework/objects/scene/Command.h"

namespace framework {

class InvokeActionCommand : public Command {
public:
    explicit InvokeActionCommand(std::function<void()> action) : _action(std::move(action)) {}
    void Run() override {
        if (_action) _action();
        onComplete.Invoke();
    }
    void Stop() override {}

private:
    std::function<void()> _action;
};

}  // namespace framework
