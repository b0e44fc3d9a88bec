#pragma once
// The percent chance test of the game's draws.
namespace framework {

class Randomizer {
public:
    // True when a uniform draw from 0 to 100 (both ends possible) is at most percent; 0 % (or less) never
    // drops, even on a draw of exactly 0, and 100 % always does. One number is drawn either way.
    static bool Drop(float percent);
};

}  // namespace framework
