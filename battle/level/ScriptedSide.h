#pragma once
// A plain computer side that stands in for the real computer player: half a second after its team's turn
// starts it places the hero cards of its hand that the area takes and its elixir pays for, lets every card of
// its team on the area that may still cast this turn hit a random enemy card with its first usable active
// spell aimed at enemies, and then ends the turn. Its delayed turn is bound to the battle area and to the side
// itself, so it never runs once either is gone.
#include <memory>
#include <string>
#include <vector>

#include "battle/level/IComputerPlayer.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace battle {

class ScriptedSide : public IComputerPlayer {
public:
    static constexpr float SECONDS_TO_THINK = 0.5f;

    ScriptedSide(data::Teams team, FuncGetLevelTeamData funcGetLevelTeamData, BattleCardsManager& battleCardsManager,
                 FuncGetElixir funcGetElixir);
    ~ScriptedSide() override;
    ScriptedSide(const ScriptedSide&) = delete;
    ScriptedSide& operator=(const ScriptedSide&) = delete;

    std::string TypeAI() const override { return "ScriptedSide"; }

private:
    void OnStartTurn();
    void OnEndTurn();
    void PlayTurn();
    void PlaceHeroes(IReadOnlyLevelTeamData& record, framework::ValueComponent& elixir);
    void CastSpells(IReadOnlyLevelTeamData& record);
    void StopTurn();

    data::Teams _team;
    FuncGetLevelTeamData _funcGetLevelTeamData;
    engine::Ref<BattleCardsManager> _battleCardsManager;
    FuncGetElixir _funcGetElixir;
    engine::CoroutineHandle _turn;
    std::shared_ptr<ScriptedSide*> _self;  // the delayed turn holds it weakly
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace battle
