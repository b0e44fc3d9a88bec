/*
 * Hands the turn to RandomRatedSpellTurn, waiting 0.7 units first, 0.5 last.
 */
#include "ai/models/NormalAIModel.h"

#include "ai/models/RandomRatedSpellTurn.h"

namespace ai {

engine::Coroutine NormalAIModel::DoCor() { return RandomRatedSpellTurn(*this, {0.7f, 0.5f, 25}); }

}  // namespace ai
