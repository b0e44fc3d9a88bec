#pragma once
// The computer's side of a battle: it plays one team's turns through that team's turn switch for as long as
// it is kept. The computer-player layer makes the real one; ScriptedSide stands in for it.
#include <functional>
#include <string>

#include "battle/spells/ISpellPrefab.h"
#include "data/enums/Teams.h"

namespace battle {

class BattleCardsManager;
class IReadOnlyLevelTeamData;

// A team's battle record by team.
using FuncGetLevelTeamData = std::function<IReadOnlyLevelTeamData&(data::Teams)>;

class IComputerPlayer {
public:
    virtual ~IComputerPlayer() = default;
    // The name of the kind of play, for the log.
    virtual std::string TypeAI() const = 0;
};

}  // namespace battle
