/*
 * Hands the turn to RandomRatedSpellTurn, waiting 0.8 units first, 0.7 last.
 */
#include "ai/models/EasyAIModel.h"

#include "ai/models/RandomRatedSpellTurn.h"

namespace ai {

engine::Coroutine EasyAIModel::DoCor() { return RandomRatedSpellTurn(*this, {0.8f, 0.7f, 10}); }

}  // namespace ai
