#pragma once
// Where a card object is in its life: playing, dissolving after its kill, or gone (onKilled raised).
#include "engine/core/Enum.h"

namespace battle {

enum class CardAliveStates {
    Alive = 0,    // in the hand or on the battle area
    Killing = 1,  // the dissolve runs; the card still lies where it was
    Killed = 2,   // the dissolve is over and onKilled was raised
};
ENGINE_ENUM(CardAliveStates, "CardAliveStates", Alive, Killing, Killed)

}  // namespace battle
