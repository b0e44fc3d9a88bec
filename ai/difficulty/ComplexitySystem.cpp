/*
 * Keeps one difficulty value for the whole process and moves it in answer to game events. Run
 * loads the value from the saved progress and subscribes the handlers; they raise or lower the
 * shared ValueComponent, whose change event writes the result back to the save. The lookup
 * functions only read a difficulty and translate it into a strategy, a speed range or a deck rule.
 * Stop ends the listening, so the value then no longer follows battles, purchases or cards.
 */
#include "ai/difficulty/ComplexitySystem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ai/deck/EasyCardsSelectionSystem.h"
#include "ai/deck/HardCardsSelectionSystem.h"
#include "ai/deck/NormalCardsSelectionSystem.h"
#include "ai/deck/UltraHardCardsSelectionSystem.h"
#include "ai/players/CustomAIPlayerSystem.h"
#include "battle/level/LevelController.h"
#include "data/configs/PlayerConfig.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "progress/Progress.h"
#include "progress/sections/PurchasedEvent.h"

namespace ai {
namespace {

// Shared by Run, Stop and the static handlers, which have no object of their own to keep it in.
struct State {
    std::vector<engine::ScopedSubscription> subscriptions;
    engine::Ref<progress::Progress> progress;  // where the difficulty is written back and the level read
};

State& Service() {
    static State state;
    return state;
}

}  // namespace

framework::ValueComponent& ComplexitySystem::ValueComponent() {
    static framework::ValueComponent value(0, 1);
    return value;
}

// Subscriptions are only appended here, so call Stop before running again; otherwise a second set
// joins the first.
void ComplexitySystem::Run() {
    State& state = Service();
    progress::Progress* saved = progress::Progress::Instance();
    if (!saved) return;  // the application is quitting
    state.progress = saved;
    auto& subscriptions = state.subscriptions;
    // Set before OnChangeComplexity is subscribed, so loading the value does not trigger a write
    // to the save it came from.
    ValueComponent().SetCurrent(saved->game.complexity);
    subscriptions.emplace_back(progress::PurchasedEvent::OnPurchased().Subscribe(&OnPurchased));
    subscriptions.emplace_back(saved->player.OnLevelUp().Subscribe(&OnLevelUpPlayer));
    subscriptions.emplace_back(ValueComponent().OnChangeCurrent().Subscribe(&OnChangeComplexity));
    subscriptions.emplace_back(saved->cards.OnCreateNew().Subscribe(&OnAddNewCard));
    // Comes after the change subscription, so a change of the value reported while the new bounds
    // are applied reaches the save.
    UpdateComplexityRange();
    // Covers the cards already held; cards gained later are subscribed in OnAddNewCard.
    for (auto& card : saved->cards.Items())
        subscriptions.emplace_back(card.OnUpgrade().Subscribe(&OnUpgradeCard));
    subscriptions.emplace_back(
        battle::LevelController::OnFinishBattle().Subscribe(&LevelController_OnFinishBattle));
}

void ComplexitySystem::Stop() { Service().subscriptions.clear(); }

std::shared_ptr<AbstractAIModel> ComplexitySystem::GetAIByComplexity(float complexity, data::Teams team,
                                                                     battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                                                     battle::BattleCardsManager& battleCardsManager,
                                                                     battle::FuncGetElixir funcGetElixir) {
    // The strict comparisons put a value on a threshold into the lower kind: 0.6 gives Normal and
    // 0.4 gives Easy. There is no separate kind above ULTRA_HARD, so 0.7 and 0.9 both give Hard.
    const AIs kind = complexity > HARD ? AIs::Hard : complexity > NORMAL ? AIs::Normal : AIs::Easy;
    return CustomAIPlayerSystem::Create(kind, team, std::move(funcGetLevelTeamData), battleCardsManager,
                                        std::move(funcGetElixir));
}

std::shared_ptr<AbstractAIModel> ComplexitySystem::GenerateAIByComplexity(data::Teams team,
                                                                          battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                                                          battle::BattleCardsManager& battleCardsManager,
                                                                          battle::FuncGetElixir funcGetElixir) {
    return GetAIByComplexity(ValueComponent().Current(), team, std::move(funcGetLevelTeamData), battleCardsManager,
                             std::move(funcGetElixir));
}

framework::NumberRange<float> ComplexitySystem::GetAISpeedByComplexity(float complexity) {
    // The tests must run from the highest threshold down, because the first match returns. With
    // EASY tested first, a difficulty of 0.9 would get the range 0.7 to 0.9.
    if (complexity > ULTRA_HARD) return {1.0f, 1.5f};
    if (complexity > HARD) return {0.9f, 1.3f};
    if (complexity > NORMAL) return {0.8f, 1.1f};
    if (complexity > EASY) return {0.7f, 0.9f};
    return {0.5f, 0.85f};
}

std::unique_ptr<AbstractCardsSelectionSystem> ComplexitySystem::GetCarsSelectSystemByComplexity() {
    return GetCarsSelectSystemByComplexity(ValueComponent().Current());
}

std::unique_ptr<AbstractCardsSelectionSystem> ComplexitySystem::GetCarsSelectSystemByComplexity(
    float complexity) {
    if (complexity > ULTRA_HARD) return std::make_unique<UltraHardCardsSelectionSystem>();
    if (complexity > HARD) return std::make_unique<HardCardsSelectionSystem>();
    if (complexity > NORMAL) return std::make_unique<NormalCardsSelectionSystem>();
    // No test against EASY is needed, since 0.3 and 0.1 get the same rule.
    return std::make_unique<EasyCardsSelectionSystem>();
}

void ComplexitySystem::OnPurchased(data::Purchases) {
    // By far the largest step: bounds aside, one purchase takes a difficulty of 0.8 down to 0.3.
    ValueComponent().Decrease(DECREASE_ON_PURCHASED_COMPLETED);
}

void ComplexitySystem::OnLevelUpPlayer(int) { UpdateComplexityRange(); }

void ComplexitySystem::OnChangeComplexity(float value) {
    // If the progress object cannot be reached, the change stays in the ValueComponent alone.
    if (progress::Progress* saved = Service().progress.TryGet()) saved->game.complexity = value;
}

void ComplexitySystem::OnAddNewCard(progress::Card& card) {
    ValueComponent().Decrease(DECREASE_ON_ADD_NEW_CARD);
    // Without this, upgrades of a card gained during the session would not lower the difficulty
    // until the next Run. Stop drops these subscriptions together with the others.
    Service().subscriptions.emplace_back(card.OnUpgrade().Subscribe(&OnUpgradeCard));
}

void ComplexitySystem::OnUpgradeCard() { ValueComponent().Decrease(DECREASE_ON_UPGRADE_CARD); }

void ComplexitySystem::LevelController_OnFinishBattle(data::Teams winner) {
    // A result naming neither team leaves the difficulty as it is.
    if (winner == data::Teams::Team_1)
        OnVictoryBattle();
    else if (winner == data::Teams::Team_2)
        OnDefeatBattle();
}

// A victory outweighs two defeats, 0.09 against 0.08. Bounds aside, 4 victories and 9 defeats
// cancel out at 0.36 each.
void ComplexitySystem::OnVictoryBattle() { ValueComponent().Increase(INCREASE_ON_VICTORY); }

void ComplexitySystem::OnDefeatBattle() { ValueComponent().Decrease(DECREASE_ON_DEFEAT); }

void ComplexitySystem::UpdateComplexityRange() {
    progress::Progress* saved = Service().progress.TryGet();
    if (!saved) return;
    const auto& levels = data::PlayerConfig::Instance().data;
    const int maxLevel = levels.GetMaxLevel();
    // Must come before the clamp below, which needs an upper bound of at least 1.
    if (maxLevel < 1) {
        engine::Log::Error("ComplexitySystem: PlayerConfig has no player level; the difficulty range stays");
        return;
    }
    const int level = saved->player.Level();
    // A level the table does not reach (a level-up past its end) keeps to the nearest record.
    const int known = std::clamp(level, 1, maxLevel);
    // The mismatch is logged but does not stop the update: at level 12 with a table ending at 10,
    // the range of level 10 applies.
    if (known != level)
        engine::Log::Error("ComplexitySystem: PlayerConfig has no record of player level " +
                           std::to_string(level) + "; the difficulty range of level " +
                           std::to_string(known) + " is used");
    const auto& range = levels.GetLevelData(known).complexityRange;
    framework::ValueComponent& value = ValueComponent();
    // The order of the two calls keeps the minimum from passing the maximum in between. Going from
    // 0.2..0.4 to 0.5..0.7, the maximum must rise first, or the minimum 0.5 would stand above 0.4.
    // Going from 0.4..0.6 down to 0.1..0.3, the minimum must drop first, or the maximum 0.3 would
    // fall below 0.4.
    if (range.min > value.Max()) {
        value.SetMax(range.max);
        value.SetMin(range.min);
    } else {
        value.SetMin(range.min);
        value.SetMax(range.max);
    }
}

}  // namespace ai
