#pragma once
// One reward of a battle: its kind (a GameResources, Cards, Chests or SeasonPoints value) and its quantity.
#include "framework/containers/EnumValue.h"

namespace battle {

struct LevelReward {
    framework::EnumValue enumType;
    int quantity = 0;
};

}  // namespace battle
