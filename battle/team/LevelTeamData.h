#pragma once
// A team's battle record, built by the level at set-up in a fixed order (turn switch, spell-use record, hand,
// elixir) that fixes the order of the switch's listeners.
#include <memory>

#include "battle/table/BattleCardsManager.h"
#include "battle/table/PlayerTurnCardsHandler.h"
#include "battle/table/TeamPlacedCardsInHand.h"
#include "battle/team/IReadOnlyLevelTeamData.h"
#include "battle/team/LevelElixirManager.h"
#include "battle/turns/PlayerTurnHandler.h"
#include "engine/core/Ref.h"

namespace battle {

class LevelTeamData : public IReadOnlyLevelTeamData {
public:
    LevelTeamData(data::Teams team_, BattleCardsManager& battleCardsManager)
        : team(team_), _battleCardsManager(&battleCardsManager) {}

    data::Teams Team() const override { return team; }
    PlayerTurnHandler& TurnHandler() const override { return *turnHandler; }
    PlayerTurnCardsHandler& TurnCardsHandler() const override { return *turnCardsHandler; }
    TeamPlacedCardsInHand& PlacedCardsInHand() const override { return *placedCardsInHand; }
    LevelElixirManager& ElixirManager() const override { return *elixirManager; }

    const data::Teams team;
    engine::Ref<PlayerTurnHandler> turnHandler;
    std::unique_ptr<PlayerTurnCardsHandler> turnCardsHandler;
    engine::Ref<TeamPlacedCardsInHand> placedCardsInHand;
    std::unique_ptr<LevelElixirManager> elixirManager;

protected:
    std::vector<AbstractCard*> BattleAreaCards() const override {
        auto* area = _battleCardsManager.TryGet();
        return area ? area->GetCards() : std::vector<AbstractCard*>{};
    }

private:
    engine::Ref<BattleCardsManager> _battleCardsManager;
};

}  // namespace battle
