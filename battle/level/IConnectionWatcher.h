#pragma once
// The connection watcher the battle runs while it is played: once running it probes the connection again and
// again and raises onNoInternetConection each time the answer is that there is none, until it is stopped.
// The start-up subsystem owns the real one; QuietConnectionWatcher stands in where none is plugged in.
#include <stdexcept>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace battle {

class IConnectionWatcher {
public:
    virtual ~IConnectionWatcher() = default;
    // Throws when already running.
    virtual void Run() = 0;
    virtual void Stop() = 0;
    // Set by Run, cleared by Stop.
    virtual bool IsRunning() const = 0;
    virtual engine::EventView<> OnNoInternetConection() = 0;
};

// A watcher that never finds the connection lost.
class QuietConnectionWatcher : public IConnectionWatcher {
public:
    explicit QuietConnectionWatcher(int millisecondsToCheck) : _millisecondsToCheck(millisecondsToCheck) {}

    void Run() override {
        if (_isRunning) throw std::logic_error("WaiterToDisconectInternetConectionChecker IsRunning == true");
        _isRunning = true;
    }
    void Stop() override { _isRunning = false; }
    bool IsRunning() const override { return _isRunning; }
    engine::EventView<> OnNoInternetConection() override { return engine::EventView<>(onNoInternetConection); }
    int MillisecondsToCheck() const { return _millisecondsToCheck; }

private:
    engine::Event<> onNoInternetConection;
    int _millisecondsToCheck;
    bool _isRunning = false;
};

}  // namespace battle
