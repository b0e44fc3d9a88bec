#pragma once
// The turn driver for computer-versus-computer runs: it plays the strategy's whole turn within one frame,
// every wait of the strategy passed at once (its sub-sequences too), between two one-frame waits. The
// strategy counts a dying card as gone (a spent spell card still dissolving in the hand, say), so what the
// skipped waits would have let finish changes none of its moves: a seeded battle plays the same on this
// driver as on the timed one.
// A run of many battles may cap the steps of one turn: a turn past the cap ends its sequence with the cap's
// error logged instead of holding the frame forever.
#include "ai/systems/AISystem.h"

namespace ai {

class AISystemFast : public AISystem {
public:
    using AISystem::AISystem;

    engine::Coroutine LogicCor() override;

    // Steps one turn of the strategy may take; 0 (the default) sets no cap.
    long StepCap() const { return _stepCap; }
    void SetStepCap(long steps) { _stepCap = steps < 0 ? 0 : steps; }

private:
    long _stepCap = 0;
};

}  // namespace ai
