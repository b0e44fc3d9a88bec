#pragma once
// The season points reward (a single kind).
#include "engine/core/Enum.h"

namespace data {

enum class SeasonPoints {
    Points = 0,
};
ENGINE_ENUM(SeasonPoints, "SeasonPoints", Points)

}  // namespace data
