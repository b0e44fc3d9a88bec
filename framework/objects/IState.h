#pragma once
// One state of a list-of-states machine: run when switched to, stopped when any switch happens.
namespace framework {

class IState {
public:
    virtual ~IState() = default;
    virtual void Stop() = 0;
    virtual void Run() = 0;
};

}  // namespace framework
