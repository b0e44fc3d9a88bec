#pragma once
// The kinds of daily mission: what a mission counts. KillHeroCard has no caption and nothing counts it yet,
// so the content check keeps it out of the pool.
#include "engine/core/Enum.h"

namespace data {

enum class Missions {
    LaunchGame = 0,     // start-ups of the game
    OpenChest = 10,     // chests opened, of any kind
    PlayBattles = 100,  // battles played, won or lost
    WinBattles = 101,   // battles won by the player
    KillHeroCard = 200,
};
ENGINE_ENUM(Missions, "Missions", LaunchGame, OpenChest, PlayBattles, WinBattles, KillHeroCard)

}  // namespace data
