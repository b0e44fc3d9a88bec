/*
 * Replaces the awaited strategy turn with a blocking RunToEnd over DoCor; FinishTurn still closes
 * the turn.
 */
#include "ai/systems/AISystemFast.h"

namespace ai {

engine::Coroutine AISystemFast::LogicCor() {
    co_await engine::NextFrame();
    if (_stepCap > 0)
        engine::RunToEnd(AIModel().DoCor(), _stepCap);
    else
        engine::RunToEnd(AIModel().DoCor());
    co_await engine::NextFrame();
    FinishTurn();
}

}  // namespace ai
