#pragma once
// How a battle ended, always seen from Team_1 (the player): Victory or Defeat. The enum keys the battle
// rewards data set and is defined with the data.
#include "data/enums/LevelEnds.h"

namespace battle {

using data::LevelEnds;

}  // namespace battle
