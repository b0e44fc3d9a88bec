#include "ai/systems/AISystemFast.h"

namespace ai {

engine::Coroutine AISystemFast::LogicCor() {
    co_await engine::NextFrame();
    engine::RunToEnd(AIModel().DoCor());
    co_await engine::NextFrame();
    FinishTurn();
}

}  // namespace ai
