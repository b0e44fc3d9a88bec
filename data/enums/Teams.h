#pragma once
// The two sides of a battle: Team_1 is the player, Team_2 the computer; Undefined until a card is dealt.
#include "engine/core/Enum.h"

namespace data {

enum class Teams {
    Undefined = 0,
    Team_1 = 1,
    Team_2 = 2,
};
ENGINE_ENUM(Teams, "Teams", Undefined, Team_1, Team_2)

}  // namespace data
