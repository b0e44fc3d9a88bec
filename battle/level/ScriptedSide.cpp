/*
 * Turns the start and end events of a team's turn into a whole computer turn. A turn start
 * schedules one delayed action and a turn end cancels it, with the handle in _turn as the shared
 * state. When the action fires, PlayTurn fetches the team's record, passes it to PlaceHeroes and
 * then to CastSpells, and ends the turn if it is still running.
 */
#include "battle/level/ScriptedSide.h"

#include <algorithm>

#include "battle/cards/HeroCard.h"
#include "engine/core/CachedCast.h"
#include "battle/spells/SpellModel.h"
#include "battle/table/BattleCardsManager.h"
#include "battle/table/PlayerTurnCardsHandler.h"
#include "battle/table/TeamPlacedCardsInHand.h"
#include "battle/team/IReadOnlyLevelTeamData.h"
#include "battle/team/TeamsHelper.h"
#include "battle/turns/PlayerTurnHandler.h"
#include "engine/core/Random.h"
#include "framework/utils/GameFuncs.h"

namespace battle {

ScriptedSide::ScriptedSide(data::Teams team, FuncGetLevelTeamData funcGetLevelTeamData,
                           BattleCardsManager& battleCardsManager, FuncGetElixir funcGetElixir)
    : _team(team),
      _funcGetLevelTeamData(std::move(funcGetLevelTeamData)),
      _battleCardsManager(&battleCardsManager),
      _funcGetElixir(std::move(funcGetElixir)),
      _self(std::make_shared<ScriptedSide*>(this)) {
    // The team's record must already be available here, because the turn handler is taken from it
    // during construction.
    PlayerTurnHandler& turnHandler = _funcGetLevelTeamData(_team).TurnHandler();
    // The callbacks capture this. The subscriptions are the last member declared, so they are the
    // first to be destroyed with the side.
    _subscriptions.emplace_back(turnHandler.OnStartTurn().Subscribe([this] { OnStartTurn(); }));
    _subscriptions.emplace_back(turnHandler.OnEndTurn().Subscribe([this] { OnEndTurn(); }));
}

ScriptedSide::~ScriptedSide() { StopTurn(); }

void ScriptedSide::StopTurn() {
    // The side may be destroyed after the coroutine runner, so the runner is asked for only while
    // it exists.
    if (framework::GameFuncs::HasInstance()) framework::GameFuncs::Instance()->TryStopCorutine(_turn);
    _turn = {};
}

void ScriptedSide::OnStartTurn() {
    // Cancelling first keeps at most one delayed turn pending.
    StopTurn();
    std::weak_ptr<ScriptedSide*> self = _self;
    _turn = framework::GameFuncs::Instance()->DoActionAfterTime(_battleCardsManager.TryGet(), SECONDS_TO_THINK, [self] {
        if (auto side = self.lock()) (*side)->PlayTurn();
    });
}

void ScriptedSide::OnEndTurn() { StopTurn(); }

void ScriptedSide::PlayTurn() {
    if (!_battleCardsManager) return;
    IReadOnlyLevelTeamData& record = _funcGetLevelTeamData(_team);
    PlayerTurnHandler& turnHandler = record.TurnHandler();
    // The delay has passed since the turn began, so the state is checked again before acting.
    if (turnHandler.IsStop() || !turnHandler.IsActiveTurn()) return;
    // Without an elixir component nothing is placed, but the spells are still cast.
    if (framework::ValueComponent* elixir = _funcGetElixir(_team)) PlaceHeroes(record, *elixir);
    CastSpells(record);
    // A spell may have ended the battle, or the turn.
    if (!turnHandler.IsStop() && turnHandler.IsActiveTurn()) turnHandler.EndTurn();
}

void ScriptedSide::PlaceHeroes(IReadOnlyLevelTeamData& record, framework::ValueComponent& elixir) {
    BattleCardsManager& area = *_battleCardsManager;
    // A copy, because placed cards are removed from the hand during the loop.
    const std::vector<AbstractCard*> hand = record.PlacedCardsInHand().GetCards();
    for (AbstractCard* card : hand) {
        if (!engine::CachedCast<HeroCard*>(card)) continue;
        const auto cost = static_cast<float>(card->ElixirCost());
        // Greedy in hand order: with 5 elixir and costs of 3, 4 and 2, the first card leaves 2,
        // the second is skipped and the third leaves 0.
        if (!area.IsCanAddCard(card) || elixir.Current() < cost) continue;
        area.Add(card);
        record.PlacedCardsInHand().Remove(card);
        elixir.SetCurrent(elixir.Current() - cost);
    }
}

namespace {

bool IsUsableOnEnemy(const SpellModel& spell, const HeroCard& caster) {
    if (spell.Data().ActionType() != data::SpellActions::ActiveToTarget || !spell.IsEnabled()) return false;
    const auto& targets = spell.Data().TargetsTypes();
    if (std::find(targets.begin(), targets.end(), data::SpellTargets::Enemy) == targets.end()) return false;
    return spell.Upgrade().manaCost <= caster.Mana().Current() && spell.CanPay();
}

}  // namespace

void ScriptedSide::CastSpells(IReadOnlyLevelTeamData& record) {
    const data::Teams enemyTeam = TeamsHelper::GetOpponentTeamType(_team);
    for (HeroCard* card : record.GetCardsInBattleArea<HeroCard>(_team)) {
        // An earlier card's spell may have stopped the battle, so this is asked again before each
        // caster.
        if (record.TurnHandler().IsStop()) return;
        if (card->Status() != CardAliveStates::Alive || card->IsSilenced() ||
            record.TurnCardsHandler().IsUsedSpellInTurn(card))
            continue;
        // Gathered anew for each caster, since the spell before may have killed a card.
        std::vector<HeroCard*> enemies;
        for (HeroCard* enemy : record.GetCardsInBattleArea<HeroCard>(enemyTeam))
            if (enemy->Status() == CardAliveStates::Alive) enemies.push_back(enemy);
        if (enemies.empty()) return;
        for (SpellModel* spell : card->SpellModels()) {
            if (!IsUsableOnEnemy(*spell, *card)) continue;
            spell->Use(enemies[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(enemies.size())))]);
            // One cast per card: the first usable spell in the card's order wins.
            break;
        }
    }
}

}  // namespace battle
