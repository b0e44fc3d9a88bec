#pragma once
// The kinds of integer sequence a balance run walks its tiers with.
#include "engine/core/Enum.h"

namespace ai {

enum class ValuesGetters {
    Range = 0,
    Array = 1,
};
ENGINE_ENUM(ValuesGetters, "ValuesGetters", Range, Array)

}  // namespace ai
