#pragma once
// The game's background services in their two fixed orders: started by the start-up (the services that hear
// the end of a battle subscribe in this order: the daily missions, the difficulty, the rating, the review
// prompt) and stopped by the quit hook and before the debug panel reloads the start-up.
namespace app {

class BackgroundServices {
public:
    BackgroundServices() = delete;

    // Runs every service that is not running; the daily missions, the difficulty, the rating and the
    // time-limited offers are stopped and run again.
    static void RunAll();
    // Stops eleven of them; the difficulty, the rating and the review prompt keep running. Stopping a
    // stopped service does nothing.
    static void StopAll();
};

}  // namespace app
