#pragma once
// The profile the developer battle loops play on, so that the battles they repeat (with the difficulty,
// rating and statistics every battle moves) never reach the player's own saved profile: the progress is
// saved as it is, then goes on under the developer profile's number, which every later save writes to.
namespace ai {

class DeveloperProfile {
public:
    DeveloperProfile() = delete;
    // Does nothing when the progress already plays on that profile, or there is no progress.
    static void Enter(int profileId);
};

}  // namespace ai
