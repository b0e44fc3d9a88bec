#pragma once
// The turn driver for computer-versus-computer runs: it plays the strategy's whole turn within one frame,
// every wait of the strategy passed at once (its sub-sequences too), between two one-frame waits.
#include "ai/systems/AISystem.h"

namespace ai {

class AISystemFast : public AISystem {
public:
    using AISystem::AISystem;

    engine::Coroutine LogicCor() override;
};

}  // namespace ai
