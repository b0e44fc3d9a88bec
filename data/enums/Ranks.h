#pragma once
// The ranks by rating; RanksConfig gives each its lowest rating.
#include "engine/core/Enum.h"

namespace data {

enum class Ranks {
    Rank0 = 0,
    Rank1 = 1,
    Rank2 = 2,
    Rank3 = 3,
    Rank4 = 4,
    Rank5 = 5,
    Rank6 = 6,
    Rank7 = 7,
    Rank8 = 8,
    Rank9 = 9,
};
ENGINE_ENUM(Ranks, "Ranks", Rank0, Rank1, Rank2, Rank3, Rank4, Rank5, Rank6, Rank7, Rank8, Rank9)

}  // namespace data
