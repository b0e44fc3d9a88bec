#pragma once
// A team's battle record as its readers see it: its turn switch, its record of spell uses this turn, its
// hand, its elixir, and the team's cards of a kind on the shared battle area.
#include <vector>

#include "battle/cards/AbstractCard.h"
#include "engine/core/CachedCast.h"
#include "data/enums/Teams.h"

namespace battle {

class LevelElixirManager;
class PlayerTurnCardsHandler;
class PlayerTurnHandler;
class TeamPlacedCardsInHand;

class IReadOnlyLevelTeamData {
public:
    virtual ~IReadOnlyLevelTeamData() = default;
    virtual data::Teams Team() const = 0;
    virtual PlayerTurnHandler& TurnHandler() const = 0;
    virtual PlayerTurnCardsHandler& TurnCardsHandler() const = 0;
    virtual TeamPlacedCardsInHand& PlacedCardsInHand() const = 0;
    virtual LevelElixirManager& ElixirManager() const = 0;
    // The battle area's cards that are of kind T and of the given team (not necessarily this record's), in
    // the area's order.
    template <class T>
    std::vector<T*> GetCardsInBattleArea(data::Teams team) const {
        std::vector<T*> out;
        for (AbstractCard* card : BattleAreaCards())
            if (auto* t = engine::CachedCast<T*>(card); t && card->CurrentTeam() == team) out.push_back(t);
        return out;
    }

protected:
    virtual std::vector<AbstractCard*> BattleAreaCards() const = 0;
};

}  // namespace battle
