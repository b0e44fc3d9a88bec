#include "ai/models/AbstractAIModel.h"

#include "battle/table/BattleCardsManager.h"
#include "battle/team/IReadOnlyLevelTeamData.h"

namespace ai {

AbstractAIModel::AbstractAIModel(data::Teams team, battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                 battle::BattleCardsManager& battleCardsManager, battle::FuncGetElixir funcGetElixir)
    : _team(team),
      _funcGetLevelTeamData(std::move(funcGetLevelTeamData)),
      _battleCardsManager(&battleCardsManager),
      _myTeamData(&_funcGetLevelTeamData(team)),
      _funcGetElixir(std::move(funcGetElixir)) {}

AbstractAIModel::~AbstractAIModel() = default;

void AbstractAIModel::SetSpeed(float value) { _speed = value; }
std::vector<AbstractAIModel::EfficiencySpellModel> AbstractAIModel::CalcSpellsPriority(
    battle::ICardWithSpells*, const framework::Sequence<battle::SpellModel*>&) { return {}; }
std::string AbstractAIModel::TypeName() const { return {}; }
engine::CoroutineHandle AbstractAIModel::Do() { return {}; }
void AbstractAIModel::Stop() {}
framework::Sequence<battle::AbstractCard*> AbstractAIModel::GetCardsInHand() const { return {}; }
framework::Sequence<battle::AbstractCard*> AbstractAIModel::GetCardsInHandWithEnoughElixir() const { return {}; }
framework::Sequence<battle::AbstractCard*> AbstractAIModel::GetMyCardsAtBattleArea() const { return {}; }
framework::Sequence<battle::AbstractCard*> AbstractAIModel::GetOpponentBattleAreaCards() const { return {}; }
framework::Sequence<battle::SpellModel*> AbstractAIModel::GetSpellModelsCanUse(battle::ICardWithSpells*) { return {}; }
bool AbstractAIModel::IsCanUse(battle::AbstractCard*, const battle::IReadOnlyLevelTeamData&) { return false; }
framework::Sequence<battle::ICardWithSpells*> AbstractAIModel::GetMyCardsCanUse() const { return {}; }
bool AbstractAIModel::IsCanAddCardToBattle(const battle::BattleCardsManager&, const battle::IReadOnlyLevelTeamData&,
                                           battle::AbstractCard*) { return false; }
bool AbstractAIModel::TryPlaceAnyCardToBattle() { return false; }
bool AbstractAIModel::TryPlaceCardToBattle(battle::AbstractCard*) { return false; }
engine::Coroutine AbstractAIModel::TryPlacingAllCardsToBattleArea() { co_return; }
bool AbstractAIModel::TryGetRandomMyCardCanUse(battle::ICardWithSpells*& card) { card = nullptr; return false; }
bool AbstractAIModel::TryUseRandomSpellToRandomTarget(const framework::Sequence<battle::SpellModel*>&,
                                                      const framework::Sequence<battle::AbstractCard*>&) { return false; }
bool AbstractAIModel::TryUseRandomSpellToTarget(const framework::Sequence<battle::SpellModel*>&, battle::AbstractCard*) {
    return false;
}
void AbstractAIModel::SortFromMaxToMinEffectivety(std::vector<EfficiencySpellModel>&) {}
battle::BattleCardsManager* AbstractAIModel::BattleArea() const { return _battleCardsManager.TryGet(); }
bool AbstractAIModel::IsSpellCard(const battle::AbstractCard*) { return false; }

}  // namespace ai
