#pragma once
// The adaptive difficulty, 0 to 1: it picks how the computer plays (speed) and how strong its deck is.
// Victories raise it; defeats, new hero cards, hero card upgrades and real-money purchases lower it; the
// range of the player's level bounds it. It is read from the saved progress when the service runs and
// written back on every change.
//
// The tables read the value with strict thresholds, the first matching row winning:
//   above 0.8 (ULTRA_HARD)   speed 1.0..1.5    UltraHard deck
//   above 0.6 (HARD)         speed 0.9..1.3    Hard deck
//   above 0.4 (NORMAL)       speed 0.8..1.1    Normal deck
//   above 0.2 (EASY)         speed 0.7..0.9    Easy deck
//   otherwise                speed 0.5..0.85   Easy deck
#include <memory>

#include "ai/deck/AbstractCardsSelectionSystem.h"
#include "battle/level/IComputerPlayer.h"
#include "data/economy/Purchases.h"
#include "data/enums/Teams.h"
#include "framework/utils/NumberRange.h"
#include "framework/utils/ValueComponent.h"
#include "progress/sections/BaseCard.h"

namespace ai {

class AbstractAIModel;

class ComplexitySystem {
public:
    ComplexitySystem() = delete;

    static constexpr float DECREASE_ON_PURCHASED_COMPLETED = 0.5f;
    static constexpr float DECREASE_ON_ADD_NEW_CARD = 0.12f;
    static constexpr float DECREASE_ON_UPGRADE_CARD = 0.09f;
    static constexpr float INCREASE_ON_VICTORY = 0.09f;
    static constexpr float DECREASE_ON_DEFEAT = 0.04f;
    static constexpr float ULTRA_HARD = 0.8f;
    static constexpr float HARD = 0.6f;
    static constexpr float NORMAL = 0.4f;
    static constexpr float EASY = 0.2f;
    static constexpr float ULTRA_EASY = 0;

    // The difficulty; 0 in 0..1 until the first Run.
    static framework::ValueComponent& ValueComponent();

    // Reads the saved difficulty into the value's present range (no write-back yet), listens to purchases,
    // level-ups, its own changes and new hero cards, bounds the value by the player's level, listens to the
    // upgrades of every hero card held and to the end of every battle.
    static void Run();
    // Removes every subscription Run and later new cards made; the value and its range stay.
    static void Stop();

    // A new strategy of the difficulty's kind for the team, at the default speed 1; for the given difficulty
    // or the current one.
    static std::shared_ptr<AbstractAIModel> GetAIByComplexity(float complexity, data::Teams team,
                                                              battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                                              battle::BattleCardsManager& battleCardsManager,
                                                              battle::FuncGetElixir funcGetElixir);
    static std::shared_ptr<AbstractAIModel> GenerateAIByComplexity(data::Teams team,
                                                                   battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                                                   battle::BattleCardsManager& battleCardsManager,
                                                                   battle::FuncGetElixir funcGetElixir);
    static framework::NumberRange<float> GetAISpeedByComplexity(float complexity);
    // A new enemy-deck rule for the current difficulty, or for the given one.
    static std::unique_ptr<AbstractCardsSelectionSystem> GetCarsSelectSystemByComplexity();
    static std::unique_ptr<AbstractCardsSelectionSystem> GetCarsSelectSystemByComplexity(float complexity);

private:
    static void OnPurchased(data::Purchases purchase);
    static void OnLevelUpPlayer(int level);
    static void OnChangeComplexity(float value);
    static void OnAddNewCard(progress::Card& card);
    static void OnUpgradeCard();
    static void LevelController_OnFinishBattle(data::Teams winner);
    static void OnVictoryBattle();
    static void OnDefeatBattle();
    // Puts the range of the player's current level into the value's bounds.
    static void UpdateComplexityRange();
};

}  // namespace ai
