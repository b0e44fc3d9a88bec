#pragma once
// What a reward view shows of one reward: its kind, told by the enum type of the value (a resource, a hero
// or spell card, a chest, season points, or a hidden reward), and how many. The reward views of the lobby
// are built from it.
#include "framework/containers/EnumValue.h"

namespace economy {

struct RewardVisualizeModel {
    RewardVisualizeModel() = default;
    RewardVisualizeModel(framework::EnumValue rewardType_, int quantity_) : rewardType(rewardType_), quantity(quantity_) {}

    framework::EnumValue rewardType;
    int quantity = 0;
};

}  // namespace economy
