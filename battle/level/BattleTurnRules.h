#pragma once
// The battle's own rules at the turns, shared by every level that plays a real battle: at a turn's start
// every card on the table has its buffs move on a turn and gains mana; at a turn's end, a team with no card
// on the table pays for it with its hand (each hero loses HP, each spell card dies).
#include "battle/table/BattleCardsManager.h"
#include "battle/team/IReadOnlyLevelTeamData.h"
#include "data/enums/Teams.h"

namespace battle {

class BattleTurnRules {
public:
    BattleTurnRules() = delete;

    static void StartTurn(BattleCardsManager& battleCardsManager);
    static void EndTurn(BattleCardsManager& battleCardsManager, IReadOnlyLevelTeamData& levelTeamData);
};

}  // namespace battle
