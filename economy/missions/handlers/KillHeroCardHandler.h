#pragma once
// The listener of a KillHeroCard mission: what should count a hero kill is not settled, so it listens to
// nothing and its mission never moves.
#include "data/economy/AbstractMissionData.h"
#include "economy/missions/handlers/AbstractHandler.h"

namespace economy {

class KillHeroCardHandler : public AbstractHandler {
public:
    // The mission's kind and count in the pool.
    using Data = data::KillHeroCardHandlerData;

    void Run() override {}
};

}  // namespace economy
