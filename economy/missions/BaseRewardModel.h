#pragma once
// The reward of a daily mission as the lobby grants it: the enum value whose type tells the kind, and the
// quantity.
#include "framework/containers/EnumValue.h"

namespace economy {

class BaseRewardModel {
public:
    BaseRewardModel() = default;
    BaseRewardModel(framework::EnumValue rewardType_, int quantity_) : rewardType(rewardType_), quantity(quantity_) {}

    framework::EnumValue rewardType;
    int quantity = 0;
};

}  // namespace economy
