#pragma once
// The computer opponent's made-up profile at a given level: the avatar every player owns in three of four
// cases (else a random avatar of the user-icons data set), a random name of the fake-users data set, and no
// experience, rating or cards until the battle sets the opponent's rating.
#include "progress/sections/BasePlayerData.h"

namespace progress {

class FakePlayerData : public BasePlayerData {
public:
    explicit FakePlayerData(int level);
};

}  // namespace progress
