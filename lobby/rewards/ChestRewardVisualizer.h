#pragma once
// The small view of a chest reward: the chest's icon with "x" and the number of chests.
#include "data/enums/Chests.h"
#include "lobby/rewards/IcoRewardVisualizer.h"

namespace lobby {

class ChestRewardVisualizer : public IcoRewardVisualizer<data::Chests> {};

}  // namespace lobby
