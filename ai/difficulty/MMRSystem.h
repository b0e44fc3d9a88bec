#pragma once
// The player's rating: 0 to 9999, read from the saved profile when the service runs, moved by every battle
// against the computer (+25 for a win, -24 for a loss) and written back, cut to an integer, on every change.
#include "data/enums/Teams.h"
#include "framework/utils/ValueComponent.h"

namespace ai {

class MMRSystem {
public:
    MMRSystem() = delete;

    static constexpr float INCREASE_ON_VICTORY = 25;
    static constexpr float DECREASE_ON_DEFEAT = 24;

    // The rating; 0 in 0..9999 until the first Run.
    static framework::ValueComponent& ValueComponent();

    // Reads the saved rating (clamped, not written back yet), then listens to its own changes and to the
    // end of every battle.
    static void Run();
    // Removes the two subscriptions of Run; the value stays.
    static void Stop();

private:
    static void OnChangeMMR(float value);
    static void LevelController_OnFinishBattle(data::Teams winner);
    static void OnVictoryBattle();
    static void OnDefeatBattle();
};

}  // namespace ai
