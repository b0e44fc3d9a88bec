#pragma once
// Whom an aura covers: its own card, the other cards of its team, or the cards of the opponent team.
#include "engine/core/Enum.h"

namespace battle {

enum class AuraTargets {
    Self = 0,
    Allied = 1,
    Enemy = 2,
};
ENGINE_ENUM(AuraTargets, "AuraTargets", Self, Allied, Enemy)

}  // namespace battle
