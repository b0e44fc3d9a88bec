#pragma once
// The base of every computer strategy: one team's view of the battle, a speed that scales every wait, and
// the moves strategies are built from (placing affordable hand cards, finding the cards that may still cast
// this turn and the spells they may cast, rating spells). A strategy supplies DoCor, its turn as a timed
// sequence; the turn driver starts it at each turn start and stops it at each turn end.
//
// Sequences started by Do run on the scene-surviving GameFuncs host, bound to the battle area: once the
// battle scene is gone they never step again. The model may outlive its battle (an opponent player system
// keeps the last one it made): it holds the battle only weakly, and once the battle area is gone its queries
// are empty and its moves do nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/models/AIs.h"
#include "battle/cards/AbstractCard.h"
#include "battle/cards/ICard.h"
#include "battle/level/IComputerPlayer.h"
#include "battle/rating/EfficiencySpellData.h"
#include "battle/spells/ISpellPrefab.h"
#include "battle/table/BattleCardsManager.h"
#include "battle/table/TeamPlacedCardsInHand.h"
#include "battle/team/IReadOnlyLevelTeamData.h"
#include "data/enums/Teams.h"
#include "engine/core/CachedCast.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "framework/utils/Sequence.h"

namespace battle {
class BattleCardsManager;
class IReadOnlyLevelTeamData;
class SpellModel;
}  // namespace battle

namespace ai {

class AbstractAIModel {
public:
    // A spell with its rating: how worthwhile it is now and the card to cast it on (possibly none).
    struct EfficiencySpellModel {
        battle::EfficiencySpellData data;
        battle::SpellModel* model = nullptr;
    };

    // Speed 1; the team's record is fetched once, here.
    AbstractAIModel(data::Teams team, battle::FuncGetLevelTeamData funcGetLevelTeamData,
                    battle::BattleCardsManager& battleCardsManager, battle::FuncGetElixir funcGetElixir);
    virtual ~AbstractAIModel();
    AbstractAIModel(const AbstractAIModel&) = delete;
    AbstractAIModel& operator=(const AbstractAIModel&) = delete;

    data::Teams Team() const { return _team; }
    const battle::FuncGetLevelTeamData& FuncGetLevelTeamData() const { return _funcGetLevelTeamData; }

    float Speed() const { return _speed; }
    // A value of 0 or below is refused with the error "Can not set Speed smaller than 0"; the old one stays.
    void SetSpeed(float value);
    // The factor of every wait: 1 / Speed.
    float DelayMultiplier() const { return 1.f / _speed; }

    // ---- the strategy

    virtual AIs AIEnumType() const = 0;
    // A new turn sequence, from its first step.
    virtual engine::Coroutine DoCor() = 0;
    // Each spell rated for the card against both teams' cards on the area, in the spells' order; nothing is
    // filtered out.
    virtual std::vector<EfficiencySpellModel> CalcSpellsPriority(battle::ICardWithSpells* card,
                                                                 const framework::Sequence<battle::SpellModel*>& spells);

    // The class name of the strategy (for the log).
    std::string TypeName() const;

    // ---- running

    // Starts DoCor on the GameFuncs host (its first step runs inside this call) and returns its handle.
    engine::CoroutineHandle Do();
    // Stops the running turn sequence and its sub-sequences; empty handles are skipped.
    void Stop();

    // ---- queries (lazy: each reads the battle when walked)

    // The own hand's living cards, in hand order.
    framework::Sequence<battle::AbstractCard*> GetCardsInHand() const;
    // The hand cards costing at most the team's elixir cut toward zero.
    framework::Sequence<battle::AbstractCard*> GetCardsInHandWithEnoughElixir() const;
    // The living cards of the area of each side.
    framework::Sequence<battle::AbstractCard*> GetMyCardsAtBattleArea() const;
    framework::Sequence<battle::AbstractCard*> GetOpponentBattleAreaCards() const;
    // The card's ActiveToTarget spells and, for a card with mana, only those its current mana pays for (read
    // when asked).
    static framework::Sequence<battle::SpellModel*> GetSpellModelsCanUse(battle::ICardWithSpells* card);
    // The team's area cards of kind T that pass IsCanUse, then the hand's spell cards of kind T that do.
    template <class T>
    framework::Sequence<T*> GetCardsCanUse() const;
    // A hand spell card needs the team's elixir to cover its cost; then any card must be alive, not
    // silenced and not have cast a spell this turn.
    static bool IsCanUse(battle::AbstractCard* card, const battle::IReadOnlyLevelTeamData& teamData);
    framework::Sequence<battle::ICardWithSpells*> GetMyCardsCanUse() const;
    // The cards of GetMyCardsCanUse, listed now.
    std::vector<battle::ICardWithSpells*> ListMyCardsCanUse() const;
    static bool IsCanAddCardToBattle(const battle::BattleCardsManager& battleCardsManager,
                                     const battle::IReadOnlyLevelTeamData& teamData, battle::AbstractCard* card);

    // ---- moves

    // With fewer than 3 own cards on the area, tries the first affordable hand card only.
    bool TryPlaceAnyCardToBattle();
    // Puts the card on the area, takes it from the hand and pays its elixir; false if the area refuses it or
    // the elixir does not cover it.
    bool TryPlaceCardToBattle(battle::AbstractCard* card);
    // Places cards while possible, waiting 1.6 / Speed seconds after each one placed.
    engine::Coroutine TryPlacingAllCardsToBattleArea();
    // A random card of GetMyCardsCanUse; false (and card none) when there is none.
    bool TryGetRandomMyCardCanUse(battle::ICardWithSpells*& card);
    bool TryUseRandomSpellToRandomTarget(const framework::Sequence<battle::SpellModel*>& spells,
                                         const framework::Sequence<battle::AbstractCard*>& targets);
    bool TryUseRandomSpellToTarget(const framework::Sequence<battle::SpellModel*>& spells, battle::AbstractCard* target);
    // Highest rating first; a rating that is not a number goes last; equal ratings keep their order.
    static void SortFromMaxToMinEffectivety(std::vector<EfficiencySpellModel>& list);

    // A card that is dying (its death still playing, as a spent spell card's in the hand) counts as gone
    // for every query and rating of the model: what the model does never hangs on how far a death has
    // played, so a turn played within one frame makes the moves of one whose waits take their time.
    static bool IsLiving(const battle::AbstractCard* card);
    static std::vector<battle::AbstractCard*> LivingCards(std::vector<battle::AbstractCard*> cards);

    // The battle area, shared by both teams, and the owner every sequence of the model is bound to; none
    // once the battle scene is gone.
    battle::BattleCardsManager* BattleArea() const;

protected:
    const battle::FuncGetElixir& FuncGetElixir() const { return _funcGetElixir; }

    engine::CoroutineHandle _doCor;
    engine::CoroutineHandle _tryPlacingAllCardsToBattleAreaCor;

private:
    // The way to the model's side of the battle, shared with the lazy queries it hands out: no pointer into
    // the level's records is kept, the record is asked for while the battle area lives.
    struct Battle {
        data::Teams team;
        battle::FuncGetLevelTeamData funcGetLevelTeamData;
        engine::Ref<battle::BattleCardsManager> area;
        // The team's record; none once the battle area is gone.
        const battle::IReadOnlyLevelTeamData* TeamData() const { return area ? &funcGetLevelTeamData(team) : nullptr; }
    };

    static bool IsSpellCard(const battle::AbstractCard* card);
    template <class T>
    static std::vector<T*> ListCardsCanUse(const Battle& link);

    data::Teams _team;
    battle::FuncGetLevelTeamData _funcGetLevelTeamData;
    engine::Ref<battle::BattleCardsManager> _battleCardsManager;
    std::shared_ptr<const Battle> _battle;
    battle::FuncGetElixir _funcGetElixir;
    float _speed = 1.f;
};

template <class T>
framework::Sequence<T*> AbstractAIModel::GetCardsCanUse() const {
    // Worked out whole at the start of each walk (every reader takes the list at once).
    return framework::Sequence<T*>::Whole([link = _battle] { return ListCardsCanUse<T>(*link); });
}

template <class T>
std::vector<T*> AbstractAIModel::ListCardsCanUse(const Battle& link) {
    // The area's cards before the hand's, each tested as it is met (the tests only read the cards).
    std::vector<T*> cards;
    auto* area = link.area.TryGet();
    const battle::IReadOnlyLevelTeamData* teamData = link.TeamData();
    if (!area || !teamData) return cards;
    area->ForEachCard([&](battle::AbstractCard* c) {
        if (c->CurrentTeam() == link.team && engine::CachedCast<T*>(c) && IsCanUse(c, *teamData))
            cards.push_back(engine::CachedCast<T*>(c));
    });
    teamData->PlacedCardsInHand().ForEachCard([&](battle::AbstractCard* c) {
        if (IsSpellCard(c) && IsCanUse(c, *teamData))
            if (T* typed = engine::CachedCast<T*>(c)) cards.push_back(typed);
    });
    return cards;
}

}  // namespace ai
