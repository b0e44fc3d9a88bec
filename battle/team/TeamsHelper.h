#pragma once
// Team filters that the whole battle uses: the opponent of a team, cards by team, and the targets of a spell
// or an aura by kind (Self, Allied, Enemy).
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "data/enums/Teams.h"
#include "data/spells/SpellEnums.h"
#include "framework/utils/Sequence.h"

namespace battle {

class TeamsHelper {
public:
    TeamsHelper() = delete;

    // Team_1 gives Team_2 and Team_2 gives Team_1; any other value throws "Undefine".
    static data::Teams GetOpponentTeamType(data::Teams team);
    // ... (FilterByTeam, FilterByTeams, Exclude, GetTargets: to be written)
};

}  // namespace battle
