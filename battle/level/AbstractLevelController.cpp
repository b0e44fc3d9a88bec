/*
 * Wires the parts of a battle together and owns one record per team. Init is the centre: it
 * creates the helpers, lets the concrete level build its teams through InitPlayers, and then gives
 * the finished records to the turn controller. Concrete levels call GenerateLevelTeamData and
 * InitPlayerCards from that hook, so whatever those two use must exist by then. Events from the
 * area, the turns, the spells and the end-of-battle check are passed on to the virtual hooks.
 */
#include "battle/level/AbstractLevelController.h"

#include <stdexcept>

#include "battle/cards/SpellCard.h"
#include "engine/core/CachedCast.h"
#include "battle/spells/SpellModel.h"
#include "engine/core/Random.h"

namespace battle {

AbstractLevelController::AbstractLevelController()
    : _playersTurnsController(std::make_unique<battle::PlayersTurnsController>()) {}

AbstractLevelController::~AbstractLevelController() = default;

void AbstractLevelController::Awake() {
    if (auto* area = _battleCardsManager.TryGet())
        _subscriptions.emplace_back(area->OnAdded().Subscribe([this](AbstractCard* card) { OnAddedCardToBattleArea(card); }));
}

// The order matters. The data is stored first because InitPlayers may read it through LevelData.
// The spell initer and the factory are made ready before InitPlayers, since dealing cards uses
// both. The turn controller comes last, as it needs the completed team records.
void AbstractLevelController::Init(Data data) {
    _data = std::move(data);
    engine::Ref<battle::BattleCardsManager> area = _battleCardsManager;
    // The area is captured as a Ref, not a raw pointer, so once it no longer resolves the list of
    // cards is simply empty.
    _spellCardLevelIniter = std::make_unique<SpellCardLevelIniter>(
        Canvas(), _cardDragger.TryGet(),
        [area] {
            auto* a = area.TryGet();
            return a ? a->GetCards() : std::vector<AbstractCard*>{};
        },
        [this](Teams team) -> const IReadOnlyLevelTeamData& { return GetLevelTeamData(team); });
    _endGameChecker = std::make_unique<EndGameChecker>(*_cardsFactory);
    _subscriptions.emplace_back(_endGameChecker->OnFail().Subscribe([this](Teams team) { EndGameChecker_DefeatTeam(team); }));
    // The elixir is looked up at each call because no team record exists yet at this point. A team
    // without a record gives null here, whereas GetElixir would throw.
    _cardsFactory->Init(_battleCardsManager.TryGet(), [this](Teams team) -> framework::ValueComponent* {
        auto it = _levelTeamsData.find(team);
        return it == _levelTeamsData.end() ? nullptr : &it->second->ElixirManager().elixir();
    });
    InitPlayers();
    _subscriptions.emplace_back(_playersTurnsController->OnStartTurn().Subscribe([this](Teams team) { OnStartTurn(team); }));
    _subscriptions.emplace_back(_playersTurnsController->OnEndTurn().Subscribe([this](Teams team) { OnEndTurn(team); }));
    // The turn controller receives plain pointers; the records stay owned by _levelTeamsData.
    std::map<Teams, const IReadOnlyLevelTeamData*> records;
    for (const auto& [team, record] : _levelTeamsData) records[team] = record.get();
    _playersTurnsController->Init(records);
}

IReadOnlyLevelTeamData& AbstractLevelController::GetLevelTeamData(Teams team) const { return *_levelTeamsData.at(team); }

framework::ValueComponent& AbstractLevelController::GetElixir(Teams team) const {
    return GetLevelTeamData(team).ElixirManager().elixir();
}

bool AbstractLevelController::IsActiveTurn(Teams team) const { return _playersTurnsController->CurrentTurn() == team; }

bool AbstractLevelController::IsCanUseCardSpell(const AbstractCard* card) const {
    const auto* withSpells = engine::CachedCast<const ICardWithSpells*>(card);
    if (!withSpells) return false;
    return !GetLevelTeamData(card->CurrentTeam()).TurnCardsHandler().IsUsedSpellInTurn(withSpells);
}

IReadOnlyLevelTeamData& AbstractLevelController::GenerateLevelTeamData(Teams team, PlayerTurnHandler& playerTurnHandler,
                                                                       TeamPlacedCardsInHand& teamPlacedCardsInHand) {
    auto record = GenerateLevelTeamData(team, *_battleCardsManager, playerTurnHandler, teamPlacedCardsInHand);
    // A second call for the same team replaces its record and destroys the earlier one, so
    // references and pointers to that one must no longer be used.
    auto& stored = _levelTeamsData[team];
    stored = std::move(record);
    return *stored;
}

std::unique_ptr<LevelTeamData> AbstractLevelController::GenerateLevelTeamData(
    Teams team, battle::BattleCardsManager& battleCardsManager, PlayerTurnHandler& playerTurnHandler,
    TeamPlacedCardsInHand& teamPlacedCardsInHand) {
    // The record owns the spell-use record and the elixir manager it creates here, but only points
    // to the turn switch and the hand, which must outlive it.
    auto record = std::make_unique<LevelTeamData>(team, battleCardsManager);
    record->turnHandler = &playerTurnHandler;
    record->turnCardsHandler =
        std::make_unique<PlayerTurnCardsHandler>(battleCardsManager, teamPlacedCardsInHand, playerTurnHandler);
    record->placedCardsInHand = &teamPlacedCardsInHand;
    record->elixirManager = std::make_unique<LevelElixirManager>(playerTurnHandler);
    engine::Ref<battle::BattleCardsManager> area(&battleCardsManager);
    playerTurnHandler.Init(team, [area] {
        auto* a = area.TryGet();
        return a ? a->GetCards() : std::vector<AbstractCard*>{};
    });
    return record;
}

// Needs the factory and the spell initer that Init prepares.
void AbstractLevelController::InitPlayerCards(IReadOnlyLevelTeamData& levelTeamData, const ILevelPlayer& levelPlayer) {
    for (const auto& model : levelPlayer.GetCardsModels()) {
        AbstractCard* card = _cardsFactory->Generate(model);
        card->SetCurrentTeam(levelTeamData.Team());
        if (auto* withSpells = engine::CachedCast<ICardWithSpells*>(card)) {
            // The lambda captures the card and the spell so that the hook learns which spell of
            // which card is about to be used; the event's own argument is ignored.
            for (SpellModel* spell : withSpells->SpellModels())
                Own(spell->OnUsing().Subscribe([this, card, spell](AbstractCard*) { SpellModel_onUsing(card, spell); }));
        }
        if (auto* spellCard = engine::CachedCast<SpellCard*>(card)) _spellCardLevelIniter->Init(spellCard);
        // The card enters the hand last, so listeners to the hand's additions find its team and
        // spell wiring already in place.
        levelTeamData.PlacedCardsInHand().Add(card);
    }
}

Teams AbstractLevelController::GetTeamToFirstTurn() {
    std::vector<Teams> teams;
    for (const auto& [team, record] : _levelTeamsData) teams.push_back(team);
    if (teams.empty()) throw std::logic_error("No team to start the battle");
    // The upper bound of Range is exclusive: two teams give index 0 or 1. The check above keeps an
    // empty list from reaching this draw.
    return teams[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(teams.size())))];
}

}  // namespace battle
