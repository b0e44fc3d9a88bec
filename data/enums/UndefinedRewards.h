#pragma once
// A hidden reward: the reward views show its quantity alone (the daily main reward before it is taken).
#include "engine/core/Enum.h"

namespace data {

enum class UndefinedRewards {
    Undefined = 0,
};
ENGINE_ENUM(UndefinedRewards, "UndefinedRewards", Undefined)

}  // namespace data
