#pragma once
// The level controller as the turn timer sees it: the battle's turn alternation and each team's record.
// The battle scene's level controller implements it; the timer holds it by a weak scene reference.
#include "data/enums/Teams.h"

namespace battle {

class IReadOnlyLevelTeamData;
class PlayersTurnsController;

class ITurnsLevelController {
public:
    virtual ~ITurnsLevelController() = default;
    // Exists from the moment the level controller is made.
    virtual PlayersTurnsController& GetPlayersTurnsController() = 0;
    // The team's record; a team without one fails the lookup.
    virtual const IReadOnlyLevelTeamData& GetLevelTeamData(data::Teams team) const = 0;
};

}  // namespace battle
