/*
 * Plays battle after battle between two computer teams and gathers how often each card wins at
 * each tier. Awake reads the tier from the static sequence and builds the decks; the finish event
 * counts the result and reloads the scene, whose next Awake goes on from the static state. A
 * battle with too many turns reloads without being counted. After the set number of counted
 * battles, TierStep adds the tier's statistics to the report and moves the sequence on. Once no
 * value is left, Awake logs the report and opens no battle.
 */
#include "ai/balance/TwoAIBattleLevel.h"

#include <algorithm>
#include <cmath>

#include "ai/balance/ValuesGetterFactory.h"
#include "ai/deck/AbstractCardsSelectionSystem.h"
#include "ai/models/HardAIModel.h"
#include "ai/systems/AISystemFast.h"
#include "battle/level/BattleServices.h"
#include "battle/level/LevelGetters.h"
#include "battle/level/LevelPlayer.h"
#include "battle/table/BattleCardsManager.h"
#include "data/GameConstants.h"
#include "data/cards/CardsTypesHelper.h"
#include "data/cards/HeroesCardsConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/SpellsCards.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/platform/Application.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/TextDecorator.h"
#include "progress/models/CardsModelFactory.h"
#include "progress/sections/BasePlayerData.h"

namespace ai {

namespace {

// A bare profile of a computer team: its login at level 1.
class PlainPlayerData : public progress::BasePlayerData {
public:
    explicit PlainPlayerData(std::string login) {
        SetLevel(1);
        SetLogin(std::move(login));
    }
};

// To one decimal place, halves to even, in the shortest form that reads back (50, 66.7, 6.2).
std::string OneDecimal(float value) {
    // 6.25 becomes 62.5, which rounds to the even 62 in the default rounding mode and gives 6.2.
    return engine::NumberText(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0);
}

// Expects the entries sorted by win percentage, highest first, because delta is the first minus
// the last: 75, 50 and 20 give 55, and a single entry gives 0.
std::string Block(const std::string& name, const std::vector<const TwoAIBattleLevel::DataStatistic*>& entries,
                  engine::Color color) {
    // A kind without entries has no spread of its percentages.
    const float delta = entries.empty() ? 0.f : entries.front()->WinPercent() - entries.back()->WinPercent();
    std::string text = framework::TextDecorator::TagColor("[" + name + "] - delta: " + OneDecimal(delta) + "\n", color);
    for (const auto* entry : entries)
        text += " - " + entry->cardData.type.Name() + " " + std::to_string(entry->cardData.tier) +
                " :  win: " + OneDecimal(entry->WinPercent()) + "%\n";
    return text;
}

// Keeps the type and tier as plain values, so the record needs none of the scene's card models
// when the battle is counted.
std::vector<TwoAIBattleLevel::CardData> Recorded(const std::vector<std::shared_ptr<progress::AbstractCardModel>>& deck) {
    std::vector<TwoAIBattleLevel::CardData> out;
    for (const auto& model : deck) out.push_back({model->Data().CardType(), model->Tier()});
    return out;
}

}  // namespace

// The casts keep the fraction: 3 wins and 1 loss give 75, where integer division would give 0. An
// entry without battles would give NaN; CountBattle avoids that by raising a count as soon as it
// adds an entry.
float TwoAIBattleLevel::DataStatistic::WinPercent() const {
    return static_cast<float>(countWin) / static_cast<float>(countWin + countLoose) * 100.f;
}

// The repeaters must go too: the tier repeater keeps the battle count it was made with and its
// progress towards it, so a new run would otherwise inherit both.
void TwoAIBattleLevel::ForgetRun() {
    s_aiSystemTeam1.reset();
    s_aiSystemTeam2.reset();
    s_currentTestCardTier = -1;
    s_playsBattle = 0;
    s_cardsStatistic.clear();
    s_cardsTeam1.clear();
    s_cardsTeam2.clear();
    s_repeatersFramesToAction.reset();
    s_repeatersFramesToGCCollect.reset();
    s_mainStr.clear();
    s_battlesInRun = 0;
    s_tiersGetterStatic.reset();
}

std::string TwoAIBattleLevel::ProgressText(int tier, int battle, int battlesPerTier, int battlesInRun) {
    return "Balance run: tier " + std::to_string(tier) + ", battle " + std::to_string(battle) + " of " +
           std::to_string(battlesPerTier) + " (" + std::to_string(battlesInRun) + " in all)";
}

std::string TwoAIBattleLevel::FinishedText(int battlesInRun) {
    return "Balance run finished: " + std::to_string(battlesInRun) + " battles counted; the report is above";
}

// A sequence of the chosen kind is kept with its values; a replacement starts with its class
// defaults, and the values set on the old one are lost.
void TwoAIBattleLevel::OnBeforeSerialize() {
    if (!_tiersGetter || _tiersGetter->Type() != _tiersGetterType) _tiersGetter = ValuesGetterFactory::Create(_tiersGetterType);
}

std::vector<std::shared_ptr<progress::AbstractCardModel>> TwoAIBattleLevel::GetTestCards() {
    return {progress::CardsModelFactory::CreateHeroCardModel(data::Cards::Aldero, 3),
            progress::CardsModelFactory::CreateHeroCardModel(data::Cards::Dionl, 3),
            progress::CardsModelFactory::CreateHeroCardModel(data::Cards::Regutis, 2),
            progress::CardsModelFactory::CreateSpellCardModel(data::SpellsCards::FireBall, 1)};
}

void TwoAIBattleLevel::Awake() {
    if (!s_repeatersFramesToGCCollect)
        // The game runs without a collecting memory manager: the count is kept, the collection is nothing.
        s_repeatersFramesToGCCollect = std::make_unique<framework::RepeatersFramesToAction>(BATTLES_TO_GC_COLLECT, [] {});
    s_repeatersFramesToGCCollect->NextFrame();
    engine::Application::SetTargetFrameRate(9999);
    // Done once per run. The static pointer shares the first scene's sequence, so its position
    // outlives the reloads, and the sequences of later scenes are not consulted.
    if (!s_tiersGetterStatic) {
        OnBeforeSerialize();
        s_tiersGetterStatic = _tiersGetter;
        s_tiersGetterStatic->Init();
    }
    // TierStep moves past the last tier after that tier's final battle, so the end is noticed
    // here, on the reload that follows.
    if (!s_tiersGetterStatic->IsAvailableValue()) {
        engine::Log::Message(s_mainStr);
        engine::Log::Message(FinishedText(s_battlesInRun));
        // The run is over: the level stays idle, without a battle to open.
        if (auto* level = _levelController.TryGet()) level->SetEnabled(false);
        return;
    }
    s_currentTestCardTier = s_tiersGetterStatic->GetCurrentValue();
    // Made once, so its count spans reloads: with 20 battles per tier, the twentieth counted
    // battle runs TierStep. A later change of _battlesPerTier does not reach it.
    if (!s_repeatersFramesToAction)
        s_repeatersFramesToAction = std::make_unique<framework::RepeatersFramesToAction>(_battlesPerTier, [] { TierStep(); });

    TwoAILevelController& level = *_levelController;
    // Subscribed before BuildBattle, so that cards added from the set-up onwards are covered.
    Own(level.BattleCardsManager().OnAdded().Subscribe([](battle::AbstractCard* card) { card->SetKillingDuration(0); }));
    engine::Application::SetRunInBackground(true);
    framework::CustomDebug::isActiveLogs = false;
    // The event is static while the handler holds this object, so the subscription must not
    // outlive the object.
    Own(TwoAILevelController::OnFinishBattle().Subscribe([this](data::Teams winner) { OnFinishBattle(winner); }));
    Own(level.PlayersTurnsController().OnEndTurn().Subscribe([this](data::Teams) { OnEndTurn(); }));
    s_cardsTeam1.clear();
    s_cardsTeam2.clear();
    BuildBattle(level);
}

float TwoAIBattleLevel::TierPosition(int tier) {
    const int steps = data::HeroesCardsConfig::Instance().Get(data::Cards::Aldero).GetUpdradesCount();
    if (steps <= 1) return 0.f;  // a single tier: every card at its lowest
    // Tiers count from 1: with 5 steps, tier 1 gives 0, tier 3 gives 0.5 and tier 5 gives 1. A
    // tier of 7 would give 1.5 and is clamped to 1.
    const float r = static_cast<float>(tier - 1) / static_cast<float>(steps - 1);
    return std::clamp(r, 0.f, 1.f);
}

TwoAIBattleLevel::Decks TwoAIBattleLevel::EqualTierDecks(int tier, int heroCardsCount, int spellCardsCount) {
    const float r = TierPosition(tier);
    // Read once: the deck played, the deck it is answered with and the deck credited are this one list.
    Deck deck1 = AbstractCardsSelectionSystem::SelectRandomCards({&engine::EnumInfo<data::Cards>()}, heroCardsCount, r)
                     .ToVector();
    for (auto& card :
         AbstractCardsSelectionSystem::SelectRandomCards({&engine::EnumInfo<data::SpellsCards>()}, spellCardsCount, r))
        deck1.push_back(card);
    // std::clamp needs its lower bound not to exceed the upper one, so the inner max raises an
    // upper tier that lies below MinTier. This must be done before deck2 is chosen, because the
    // answer is drawn from these cards and their final tiers.
    for (auto& card : deck1) card->SetTier(std::clamp(card->Tier(), card->MinTier(), std::max(card->MinTier(), card->MaxTier())));
    Deck deck2 = AbstractCardsSelectionSystem::SelectCardsByOpponentsCards(
                     AbstractCardsSelectionSystem::CardModels::From(deck1), data::CardsTypesHelper::GetAllCards(), 0, 0)
                     .ToVector();
    return {std::move(deck1), std::move(deck2)};
}

void TwoAIBattleLevel::BuildBattle(TwoAILevelController& level) {
    battle::AbstractLevelController::Data data;
    data.delayToStart = DELAY_TO_START;
    auto [deck1, deck2] = EqualTierDecks(s_currentTestCardTier, _heroCardsCount, _spellCardsCount);

    data.playerTeam_1 = std::make_shared<battle::LevelPlayer>(std::make_shared<PlainPlayerData>(LOGIN_TEAM_1), deck1);
    data.playerTeam_2 = std::make_shared<battle::LevelPlayer>(std::make_shared<PlainPlayerData>(LOGIN_TEAM_2), deck2);
    level.Init(std::move(data));

    const battle::LevelGetters getters = battle::LevelGetters::Of(level);
    for (data::Teams team : {data::Teams::Team_1, data::Teams::Team_2}) {
        auto model = std::make_shared<HardAIModel>(team, getters.getLevelTeamData, level.BattleCardsManager(),
                                                   getters.getElixir);
        auto system = std::make_unique<AISystemFast>(model);
        model->SetSpeed(_speed);
        (team == data::Teams::Team_1 ? s_aiSystemTeam1 : s_aiSystemTeam2) = std::move(system);
    }
    // Taken from the same lists that were handed to the level, so the cards credited later are the
    // cards played.
    s_cardsTeam1 = Recorded(deck1);
    s_cardsTeam2 = Recorded(deck2);
}

void TwoAIBattleLevel::OnDestroy() {
    // The drivers play this scene's battle only: none of them outlives its turn switches.
    s_aiSystemTeam1.reset();
    s_aiSystemTeam2.reset();
}

// Counts the ended turns of both teams together: the 100th is still allowed and the 101st gives
// the battle up. Neither s_playsBattle nor the tier repeater moves then, so another battle at the
// same tier takes its place.
void TwoAIBattleLevel::OnEndTurn() {
    if (_isOver) return;
    ++_currentTurns;
    if (_currentTurns <= MAX_TURNS) return;
    // Too long to tell anything: given up uncounted.
    _isOver = true;
    engine::Log::Message("Balance run: tier " + std::to_string(s_currentTestCardTier) + ", a battle given up after " +
                         std::to_string(MAX_TURNS) + " turns, not counted");
    // _isOver is already set, so a finish announced from here on is ignored.
    if (auto* level = _levelController.TryGet()) level->PlayersTurnsController().Stop();
    Reload();
}

void TwoAIBattleLevel::CountBattle(data::Teams winner) {
    auto count = [](const std::vector<CardData>& cards, bool win) {
        for (const CardData& card : cards) {
            auto it = std::find_if(s_cardsStatistic.begin(), s_cardsStatistic.end(),
                                   [&](const DataStatistic& s) { return s.cardData == card; });
            // Insert returns the new element's position, which is needed because growing the
            // vector can invalidate the old iterator.
            if (it == s_cardsStatistic.end()) it = s_cardsStatistic.insert(s_cardsStatistic.end(), DataStatistic{card});
            // A card that appears twice in a deck is counted twice.
            ++(win ? it->countWin : it->countLoose);
        }
    };
    ++s_playsBattle;
    const bool team1Won = winner == data::Teams::Team_1;
    // A card at the same tier in both decks gets one win and one loss from the battle, which pulls
    // it towards 50 percent.
    count(team1Won ? s_cardsTeam1 : s_cardsTeam2, true);
    count(team1Won ? s_cardsTeam2 : s_cardsTeam1, false);
}

void TwoAIBattleLevel::OnFinishBattle(data::Teams winner) {
    if (_isOver) return;
    // Set before anything else, so that one battle cannot be counted twice or given up after it
    // was decided.
    _isOver = true;
    CountBattle(winner);
    ++s_battlesInRun;
    engine::Log::Message(ProgressText(s_currentTestCardTier, s_playsBattle, _battlesPerTier, s_battlesInRun));
    // A value of 0 turns these reports off and also keeps the remainder from dividing by zero. The
    // count restarts with each tier, so 5 reports after battles 5, 10 and so on of that tier.
    if (_logEvery != 0 && s_playsBattle % _logEvery == 0) engine::Log::Message(StatisticsText());
    // This may run TierStep, which clears the statistics and the battle count, so it follows the
    // counting and both log lines. It comes before Reload so that the next Awake sees the new
    // tier.
    if (s_repeatersFramesToAction) s_repeatersFramesToAction->NextFrame();
    Reload();
}

void TwoAIBattleLevel::TierStep() {
    // The text has to be taken before the clearing below. It still names the finished tier, as
    // s_currentTestCardTier changes only in the next Awake.
    s_mainStr += StatisticsText() + TIER_SEPARATOR;
    if (s_tiersGetterStatic) s_tiersGetterStatic->Next();
    s_cardsStatistic.clear();
    s_playsBattle = 0;
    // Three full collections would follow here on a collecting memory manager.
}

std::string TwoAIBattleLevel::StatisticsText() {
    // Sorting comes before the pointers below are gathered, since they point into this vector and
    // would otherwise end up on other cards. Cards with equal percentages keep their earlier
    // order.
    std::stable_sort(s_cardsStatistic.begin(), s_cardsStatistic.end(),
                     [](const DataStatistic& a, const DataStatistic& b) { return a.WinPercent() > b.WinPercent(); });
    std::vector<const DataStatistic*> heroes, spells;
    // Walking the sorted vector leaves both lists sorted as well, which Block relies on for its
    // delta.
    for (const DataStatistic& s : s_cardsStatistic) {
        if (s.cardData.type.Is<data::Cards>()) heroes.push_back(&s);
        if (s.cardData.type.Is<data::SpellsCards>()) spells.push_back(&s);
    }
    std::string text = "Statistics: [" + std::to_string(s_playsBattle) + "] TIER: " + std::to_string(s_currentTestCardTier) + "\n";
    text += "\n" + Block("Hero Cards", heroes, data::GameConstants::Colors::heroCardCaption);
    text += "\n" + Block("Spell Cards", spells, data::GameConstants::Colors::spellCardCaption);
    return text;
}

// The run's totals and report survive this load in the static members, while the turn count and
// the over flag belong to one battle's object.
void TwoAIBattleLevel::Reload() { battle::BattleServices::loadScene(SCENE); }

}  // namespace ai
