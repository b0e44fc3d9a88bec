#pragma once
// An opponent player system: it makes the computer player of one team for a battle, a strategy given its
// speed and wrapped in a turn driver that from then on plays that team's turns. The driver goes to the
// battle's set-up, which owns it for the battle's length.
#include <memory>
#include <string>

#include "ai/players/PlayerSystems.h"
#include "ai/systems/AISystem.h"
#include "battle/level/IComputerPlayer.h"

namespace ai {

class AbstractPlayerSystem {
public:
    virtual ~AbstractPlayerSystem() = default;
    // The class of the strategy the last Generate made (empty before).
    virtual std::string TypeAI() const = 0;
    virtual PlayerSystems Type() const = 0;
    virtual std::unique_ptr<AISystem> Generate(data::Teams team, battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                               battle::BattleCardsManager& battleCardsManager,
                                               battle::FuncGetElixir funcGetElixir) = 0;
};

}  // namespace ai
