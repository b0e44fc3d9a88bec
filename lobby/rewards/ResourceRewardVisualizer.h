#pragma once
// The small view of a resource reward: the resource's icon with "x" and the amount.
#include "data/enums/GameResources.h"
#include "lobby/rewards/IcoRewardVisualizer.h"

namespace lobby {

class ResourceRewardVisualizer : public IcoRewardVisualizer<data::GameResources> {};

}  // namespace lobby
