/*
 * Reads one team's side of the battle and turns it into moves. The card queries capture the shared
 * Battle link or a weak reference to the area instead of the model, and look the battle up again
 * on each walk. Placing a card changes the area, the hand and the elixir together, so the next
 * query sees the result. Do hands a strategy's DoCor to the GameFuncs host and keeps the handle,
 * through which Stop and the destructor end the turn.
 */
#include "ai/models/AbstractAIModel.h"

#include <algorithm>
#include <cmath>

#include "battle/cards/SpellCard.h"
#include "engine/core/CachedCast.h"
#include "battle/rating/SpellBattleEffectivetyUtility.h"
#include "battle/rating/SpellDataEfficiency.h"
#include "battle/spells/SpellModel.h"
#include "battle/table/BattleCardsManager.h"
#include "battle/table/PlayerTurnCardsHandler.h"
#include "battle/table/TeamPlacedCardsInHand.h"
#include "battle/team/IReadOnlyLevelTeamData.h"
#include "battle/team/LevelElixirManager.h"
#include "battle/team/TeamsHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "framework/utils/CustomExtensions.h"
#include "framework/utils/GameFuncs.h"

namespace ai {

using battle::AbstractCard;
using battle::SpellModel;
using framework::Sequence;

namespace {
// Divided by the speed where it is used: at speed 2 the wait is 0.8 seconds.
constexpr float SECONDS_AFTER_PLACED_CARD = 1.6f;

float ElixirOf(const battle::IReadOnlyLevelTeamData& teamData) { return teamData.ElixirManager().elixir().Current(); }

// Highest first and every NaN after every number: a strict weak order, whatever the ratings.
bool RatedHigher(const AbstractAIModel::EfficiencySpellModel& a, const AbstractAIModel::EfficiencySpellModel& b) {
    const float x = a.data.effectivety;
    const float y = b.data.effectivety;
    // The test of x comes first so that two NaNs answer false both ways, as equals must. Without
    // these two tests a NaN would seem equal to every number, which breaks the order the sort
    // relies on. Ratings 3, NaN, 5 come out as 5, 3, NaN.
    if (std::isnan(x)) return false;
    if (std::isnan(y)) return true;
    return y < x;
}
}  // namespace

AbstractAIModel::AbstractAIModel(data::Teams team, battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                 battle::BattleCardsManager& battleCardsManager, battle::FuncGetElixir funcGetElixir)
    : _team(team),
      _funcGetLevelTeamData(std::move(funcGetLevelTeamData)),
      _battleCardsManager(&battleCardsManager),
      _funcGetElixir(std::move(funcGetElixir)) {
    // Asked once here, as the set-up expects (a team without a record fails at once).
    (void)_funcGetLevelTeamData(team);
    // Built from the member, because the parameter of nearly the same name was moved from above.
    // Queries share this link by pointer, so a sequence handed out earlier can still be walked
    // after the model is destroyed.
    _battle = std::make_shared<const Battle>(Battle{team, _funcGetLevelTeamData, _battleCardsManager});
}

// A running sequence works on this object's members, so it must not step again once the model is
// destroyed.
AbstractAIModel::~AbstractAIModel() { Stop(); }

void AbstractAIModel::SetSpeed(float value) {
    // Zero would make DelayMultiplier divide by zero, and a negative speed would give negative
    // waits.
    if (value <= 0) {
        engine::Log::Error("Can not set Speed smaller than 0");
        return;
    }
    _speed = value;
}

std::string AbstractAIModel::TypeName() const { return engine::ShortTypeName(typeid(*this)); }

std::vector<AbstractAIModel::EfficiencySpellModel> AbstractAIModel::CalcSpellsPriority(
    battle::ICardWithSpells* card, const Sequence<SpellModel*>& spells) {
    std::vector<EfficiencySpellModel> list;
    auto* caster = engine::CachedCast<AbstractCard*>(card);
    battle::BattleCardsManager* area = BattleArea();
    // With no area the list is empty, which callers read as a card with nothing to cast.
    if (!area) return list;
    // Listed once before the loop, so all the spells are rated against the same cards and their
    // ratings can be compared.
    const auto cardsInBattleArea = Sequence<AbstractCard*>::From(LivingCards(area->GetCards()));
    for (SpellModel* spell : spells.ToVector())
        list.push_back({battle::SpellBattleEffectivetyUtility::GetData(caster, *spell, cardsInBattleArea, _funcGetElixir),
                        spell});
    return list;
}

engine::CoroutineHandle AbstractAIModel::Do() {
    // The host outlives the battle scene: the turn is bound to the battle area so it never steps once the
    // scene is gone.
    battle::BattleCardsManager* area = BattleArea();
    // The new handle replaces the old one without stopping its sequence, so a turn still running
    // has to be ended with Stop before Do is called again.
    _doCor = area ? framework::GameFuncs::Instance()->StartCoroutine(DoCor(), area) : engine::CoroutineHandle();
    return _doCor;
}

void AbstractAIModel::Stop() {
    // The destructor comes through here too, possibly after the host is gone, and then there is
    // nothing to stop the sequences on.
    if (!framework::GameFuncs::HasInstance()) return;
    auto* host = framework::GameFuncs::Instance();
    if (!_doCor.IsEmpty()) host->TryStopCorutine(_doCor);
    if (!_tryPlacingAllCardsToBattleAreaCor.IsEmpty()) host->TryStopCorutine(_tryPlacingAllCardsToBattleAreaCor);
}

Sequence<AbstractCard*> AbstractAIModel::GetCardsInHand() const {
    // Captures the link and not this, so the sequence does not depend on the model's lifetime.
    return Sequence<AbstractCard*>::Whole([link = _battle] {
        const battle::IReadOnlyLevelTeamData* teamData = link->TeamData();
        return teamData ? LivingCards(teamData->PlacedCardsInHand().GetCards()) : std::vector<AbstractCard*>{};
    });
}

Sequence<AbstractCard*> AbstractAIModel::GetCardsInHandWithEnoughElixir() const {
    return GetCardsInHand().Where([link = _battle](AbstractCard* card) {
        const battle::IReadOnlyLevelTeamData* teamData = link->TeamData();
        // The elixir is read anew for each card tested. With 3.9 elixir a card costing 3 passes
        // and one costing 4 does not.
        return teamData && card->ElixirCost() <= static_cast<int>(ElixirOf(*teamData));
    });
}

namespace {
Sequence<AbstractCard*> AreaCardsOf(engine::Ref<battle::BattleCardsManager> area, data::Teams team) {
    // The list is complete before the caller gets its first card, so the caller may place or cast
    // while going through it. The weak reference is checked on each walk, and a lost area gives an
    // empty list.
    return Sequence<AbstractCard*>::Whole([area, team] {
        std::vector<AbstractCard*> cards;
        if (auto* a = area.TryGet())
            a->ForEachCard([&](AbstractCard* card) {
                if (card->CurrentTeam() == team && AbstractAIModel::IsLiving(card)) cards.push_back(card);
            });
        return cards;
    });
}
}  // namespace

Sequence<AbstractCard*> AbstractAIModel::GetMyCardsAtBattleArea() const { return AreaCardsOf(_battleCardsManager, _team); }

Sequence<AbstractCard*> AbstractAIModel::GetOpponentBattleAreaCards() const {
    return AreaCardsOf(_battleCardsManager, battle::TeamsHelper::GetOpponentTeamType(_team));
}

Sequence<SpellModel*> AbstractAIModel::GetSpellModelsCanUse(battle::ICardWithSpells* card) {
    return Sequence<SpellModel*>::From(
        battle::SpellDataEfficiency::SpellModelsCanUseNow(engine::CachedCast<AbstractCard*>(card)));
}

bool AbstractAIModel::IsSpellCard(const AbstractCard* card) { return engine::CachedCast<const battle::SpellCard*>(card); }

bool AbstractAIModel::IsCanUse(AbstractCard* card, const battle::IReadOnlyLevelTeamData& teamData) {
    // Only spell cards are tested for elixir here, since they are cast straight from the hand; a
    // card on the area had its cost taken in TryPlaceCardToBattle. With 2.5 elixir a spell card
    // costing 3 is refused.
    if (IsSpellCard(card) && !(ElixirOf(teamData) >= static_cast<float>(card->ElixirCost()))) return false;
    if (card->Status() != battle::CardAliveStates::Alive || card->IsSilenced()) return false;
    auto* withSpells = engine::CachedCast<battle::ICardWithSpells*>(card);
    // A card that casts no spells passes, as the once-per-turn rule cannot apply to it.
    return !(withSpells && teamData.TurnCardsHandler().IsUsedSpellInTurn(withSpells));
}

Sequence<battle::ICardWithSpells*> AbstractAIModel::GetMyCardsCanUse() const {
    return GetCardsCanUse<battle::ICardWithSpells>();
}

std::vector<battle::ICardWithSpells*> AbstractAIModel::ListMyCardsCanUse() const {
    return ListCardsCanUse<battle::ICardWithSpells>(*_battle);
}

// Makes the same two tests as TryPlaceCardToBattle but moves and pays nothing; a change to the
// placing rule has to be made in both.
bool AbstractAIModel::IsCanAddCardToBattle(const battle::BattleCardsManager& battleCardsManager,
                                           const battle::IReadOnlyLevelTeamData& teamData, AbstractCard* card) {
    return battleCardsManager.IsCanAddCard(card) && ElixirOf(teamData) >= static_cast<float>(card->ElixirCost());
}

bool AbstractAIModel::TryPlaceAnyCardToBattle() {
    // Only living cards are counted, so a dying card already leaves room for a new one by this
    // test.
    if (GetMyCardsAtBattleArea().Count() > 2) return false;
    // The first affordable hand card (GetCardsInHandWithEnoughElixir's first).
    const battle::IReadOnlyLevelTeamData* teamData = _battle->TeamData();
    if (!teamData) return false;
    const int elixir = static_cast<int>(ElixirOf(*teamData));
    // The search ends at the first affordable card even if the area refuses it. The false result
    // then also ends TryPlacingAllCardsToBattleArea.
    for (AbstractCard* card : GetCardsInHand().ToVector())
        if (card->ElixirCost() <= elixir) return TryPlaceCardToBattle(card);
    return false;
}

bool AbstractAIModel::TryPlaceCardToBattle(AbstractCard* card) {
    battle::BattleCardsManager* area = BattleArea();
    const battle::IReadOnlyLevelTeamData* teamData = _battle->TeamData();
    if (!area || !teamData || !area->IsCanAddCard(card)) return false;
    framework::ValueComponent& elixir = teamData->ElixirManager().elixir();
    const float old = elixir.Current();
    const auto cost = static_cast<float>(card->ElixirCost());
    if (old < cost) return false;
    // Every refusal lies above this line, so a false result leaves area, hand and elixir as they
    // were. With 5 elixir and a cost of 3, the team is left with 2.
    area->Add(card);
    teamData->PlacedCardsInHand().Remove(card);
    elixir.SetCurrent(old - cost);
    return true;
}

// The wait follows each placed card, the last one included, and the failed try that ends the loop
// adds none. At speed 1, placing two cards takes 3.2 seconds. The speed is read again for each
// wait.
engine::Coroutine AbstractAIModel::TryPlacingAllCardsToBattleArea() {
    while (TryPlaceAnyCardToBattle()) co_await engine::WaitForSeconds(SECONDS_AFTER_PLACED_CARD / _speed);
}

bool AbstractAIModel::TryGetRandomMyCardCanUse(battle::ICardWithSpells*& card) {
    // Listed once, so the empty test and the random draw see the same cards.
    const std::vector<battle::ICardWithSpells*> snapshot = ListMyCardsCanUse();
    if (snapshot.empty()) {
        card = nullptr;
        return false;
    }
    card = framework::CustomExtensions::Random(snapshot);
    return true;
}

bool AbstractAIModel::TryUseRandomSpellToRandomTarget(const Sequence<SpellModel*>& spells,
                                                      const Sequence<AbstractCard*>& targets) {
    const std::vector<SpellModel*> spellList = spells.ToVector();
    const std::vector<AbstractCard*> targetList = targets.ToVector();
    if (spellList.empty() || targetList.empty()) return false;
    // The spell is drawn before the target. Swapping the two draws would change what a given
    // random seed plays. The result of Use is not looked at, so true means that a cast was tried.
    SpellModel* spell = framework::CustomExtensions::Random(spellList);
    spell->Use(framework::CustomExtensions::Random(targetList));
    return true;
}

bool AbstractAIModel::TryUseRandomSpellToTarget(const Sequence<SpellModel*>& spells, AbstractCard* target) {
    const std::vector<SpellModel*> spellList = spells.ToVector();
    if (spellList.empty()) return false;
    framework::CustomExtensions::Random(spellList)->Use(target);
    return true;
}

void AbstractAIModel::SortFromMaxToMinEffectivety(std::vector<EfficiencySpellModel>& list) {
    // Stable: equal ratings keep the earlier spell first, so a seed plays the same on every standard library.
    std::stable_sort(list.begin(), list.end(), RatedHigher);
}

bool AbstractAIModel::IsLiving(const AbstractCard* card) { return card->Status() == battle::CardAliveStates::Alive; }

// Works on its own copy, so the caller's list is untouched, and the cards that remain keep their
// order.
std::vector<AbstractCard*> AbstractAIModel::LivingCards(std::vector<AbstractCard*> cards) {
    std::erase_if(cards, [](const AbstractCard* card) { return !IsLiving(card); });
    return cards;
}

battle::BattleCardsManager* AbstractAIModel::BattleArea() const { return _battleCardsManager.TryGet(); }

}  // namespace ai
