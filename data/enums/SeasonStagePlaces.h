#pragma once
// The two reward places of a season stage: the free one and the VIP one.
#include "engine/core/Enum.h"

namespace data {

enum class SeasonStagePlaces {
    Base = 0,
    VIP = 1,
};
ENGINE_ENUM(SeasonStagePlaces, "SeasonStagePlaces", Base, VIP)

}  // namespace data
