#pragma once
// The two getters a level hands to the computer player and to spells: a team's battle record and a team's
// elixir, both bound weakly to the level. Once the level is gone the record getter throws
// engine::DeadReferenceError (a checked error, never freed memory) and the elixir getter answers none.
#include "battle/level/IComputerPlayer.h"
#include "battle/spells/ISpellPrefab.h"

namespace battle {

class AbstractLevelController;

struct LevelGetters {
    FuncGetLevelTeamData getLevelTeamData;
    FuncGetElixir getElixir;

    static LevelGetters Of(AbstractLevelController& level);
};

}  // namespace battle
