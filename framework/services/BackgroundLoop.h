#pragma once
// The loop of a static background service (chest unlocking, daily bonus, fortune wheel, energy, missions,
// the shop's redraws): one pass at once inside Run, then one pass after every wait, until Stop.
//
//   class EnergyRestoring {
//   public:
//       static void Run() { Loop().Run(&Pass); }
//       static void Stop() { Loop().Stop(); }
//       static bool IsRunning() { return Loop().IsRunning(); }
//   private:
//       static framework::BackgroundLoop& Loop() {
//           static framework::BackgroundLoop loop("EnergyRestoring", 1000);
//           return loop;
//       }
//   };
//
// - A second Run while running throws std::logic_error "<service> IsRunning == true".
// - A service that reads the server clock is made with RequiresServerClock::Yes: its Run throws while no
//   server clock is installed (ServerClock::HasSource), so no end time is ever set from the system clock.
// - Stop cancels the pending wait; a stopped loop never runs another pass, even when Run comes again
//   before its wait would have ended (each Run starts a new generation with its own token). Stop when
//   stopped does nothing.
// - An exception thrown by a pass is logged with the service's name, and the loop goes on with its next pass.
// - The waits count game time and resume on the main thread (engine::Delay), so a running loop needs a world.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Task.h"

namespace framework {

class BackgroundLoop {
public:
    enum class RequiresServerClock { No, Yes };

    BackgroundLoop(std::string serviceName, int delayMilliseconds,
                   RequiresServerClock requiresServerClock = RequiresServerClock::Yes);
    ~BackgroundLoop();
    BackgroundLoop(const BackgroundLoop&) = delete;
    BackgroundLoop& operator=(const BackgroundLoop&) = delete;

    bool IsRunning() const;
    const std::string& ServiceName() const;
    int DelayMilliseconds() const;

    // Starts the loop with its pass; the first pass runs before Run returns.
    void Run(std::function<void()> pass);
    void Stop();

private:
    struct State;
    static engine::Task<> Loop(std::shared_ptr<State> state, std::uint64_t generation, engine::CancellationToken token);
    static void RunPass(State& state);

    std::shared_ptr<State> _state;
};

}  // namespace framework
