#pragma once
// The percent chance test of the game's draws.
namespace framework {

class Randomizer {
public:
    // True when a uniform draw from 0 to 100 (both ends possible) is at most percent.
    static bool Drop(float percent);
};

}  // namespace framework
