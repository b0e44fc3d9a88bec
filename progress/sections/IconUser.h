#pragma once
// An avatar icon and whether the player has unlocked it; icon 0 is every player's.
#include "engine/core/Record.h"

namespace progress {

class IconUser {
public:
    static constexpr int DEFAULT_UNLOCKED_ID = 0;

    int id = 0;
    bool isUnlocked = false;

    ENGINE_FIELDS(id, isUnlocked)
};

}  // namespace progress
