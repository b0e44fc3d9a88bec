#pragma once
// The connection watcher of the finding-opponent wait and of the battle: while it runs it probes the network
// one probe at a time, with a 200 ms pause between probes, and raises onNoInternetConection each time a probe
// answers that there is no connection. A probe that runs out of time, finds the network or fails is no news.
//
//   WaiterToDisconectInternetConectionChecker watcher(3000);
//   Own(watcher.OnNoInternetConection().Subscribe([this] { OnNoInternetConection(); }));
//   watcher.Run();   // at the scene's start
//   watcher.Stop();  // when the scene object goes, and on the news
//
// - Run while running throws "WaiterToDisconectInternetConectionChecker IsRunning == true". Each Run makes a
//   new cancellation source and starts a new loop without waiting for it.
// - Stop cancels the source: the probe under way answers Canceled at its next look, and the loop ends at its
//   next test (the pause itself is not cut short). No news is raised once the source was cancelled before
//   the answer was read, so an owner that stops the watcher in its handler hears it once.
// - The watcher is a plain object owned by a scene behaviour: the loop keeps only the shared state, never the
//   watcher, and destroying the watcher stops it. The probes and the pause wait on the world's clock, so a
//   running watcher needs a world.
#include <memory>

#include "battle/level/IConnectionWatcher.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Task.h"

namespace app {

class WaiterToDisconectInternetConectionChecker final : public battle::IConnectionWatcher {
public:
    static constexpr int DEFAULT_MILLISECONDS_TO_CHECK = 2000;
    // The pause between two probes, in milliseconds of game time.
    static constexpr int MILLISECONDS_BETWEEN_CHECKS = 200;

    explicit WaiterToDisconectInternetConectionChecker(
        int millisecondsToCheck = DEFAULT_MILLISECONDS_TO_CHECK);
    ~WaiterToDisconectInternetConectionChecker() override;
    WaiterToDisconectInternetConectionChecker(const WaiterToDisconectInternetConectionChecker&) = delete;
    WaiterToDisconectInternetConectionChecker& operator=(const WaiterToDisconectInternetConectionChecker&) =
        delete;

    void Run() override;
    void Stop() override;
    bool IsRunning() const override;
    engine::EventView<> OnNoInternetConection() override;

    int MillisecondsToCheck() const;

private:
    // What the loop and the watcher share; it outlives the watcher while a loop still runs.
    struct State {
        int millisecondsToCheck = DEFAULT_MILLISECONDS_TO_CHECK;
        bool isRunning = false;
        std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSource;
        engine::Event<> onNoInternetConection;
    };
    static engine::Task<> Loop(std::shared_ptr<State> state, engine::CancellationToken token);

    std::shared_ptr<State> _state;
};

}  // namespace app
