#pragma once
// The background service that unlocks the chests in the player's slots: every 100 ms it unlocks each slot
// whose unlocking time is up, whether or not the lobby is shown. It also owns the rule for how long a chest
// takes to unlock, which the saved slots ask through the slot that Install fills.
#include "data/economy/ChestsConfig.h"
#include "framework/services/BackgroundLoop.h"

namespace economy {

class ChestsHandler {
public:
    ChestsHandler() = delete;

    static constexpr int DELAY_MILLISECONDS = 100;
    // The very first unlocking of a save takes this long, whatever the chest.
    static constexpr int SECONDS_TO_UNLOCK_FIRST = 3;

    static bool IsRunning();
    // Starts the check loop; its first pass runs before Run returns. A second Run while running throws
    // "ChestsHandler IsRunning == true". A pass that finds an unlocking ending further ahead of now than its
    // chest's minutes (started under a clock that ran ahead, or the clock went back) makes it run from now
    // for that long.
    static void Run();
    // Ends the loop; no pass runs after Stop.
    static void Stop();

    // The unlock length in seconds of that chest kind: 3 while no unlocking was ever started in this save,
    // otherwise the kind's minutes.
    static int CalcAllSecondToUnlock(const data::ChestsConfig::Data& chest);

    // Plugs CalcAllSecondToUnlock into the saved slots (start-up and tests).
    static void Install();

private:
    static framework::BackgroundLoop& Loop();
    static void Pass();
};

}  // namespace economy
