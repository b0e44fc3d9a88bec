#pragma once
// The turn that Easy and Normal play, with their own waits and stop chance: place every card it can, then
// let random usable cards cast a random one of their rated spells, stopping at random after each cast.
// A card found with nothing it can cast is not picked again in that turn, so a side whose cards all lack
// mana ends its turn instead of picking them over and over until the turn timer runs out.
#include "ai/models/AbstractAIModel.h"
#include "engine/core/Coroutine.h"

namespace ai {

struct RandomRatedSpellTurnNumbers {
    float firstWait;     // before placing, in units of 1 / Speed seconds
    float endWait;       // before the turn sequence ends
    int stopRollValues;  // after each cast an integer from 0 to stopRollValues - 1 is drawn; 0 ends the turn
};

// The turn sequence for the model; the wait after each pick is 1 / Speed seconds.
engine::Coroutine RandomRatedSpellTurn(AbstractAIModel& model, RandomRatedSpellTurnNumbers numbers);

}  // namespace ai
