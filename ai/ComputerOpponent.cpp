/*
 * Fills the battle's static service slots with functions that make the computer player, choose its
 * cards and report the level and rating limits. Plug captures both settings by shared pointer, so
 * they stay alive as long as the slots hold them, and asks Target() at each call instead of once
 * at the start. The tutorial's slot captures nothing and builds its own model and system.
 */
#include "ai/ComputerOpponent.h"

#include "ai/difficulty/ComplexitySystem.h"
#include "ai/difficulty/MMRSystem.h"
#include "ai/models/TutorialAIModel.h"
#include "ai/systems/AISystem.h"
#include "battle/level/BattleServices.h"

namespace ai {

void ComputerOpponent::Plug(std::shared_ptr<PlayerSystemSerialize> playerSystem,
                            std::shared_ptr<CardsSelectionSerialize> cardsSelection) {
    using battle::BattleServices;
    // Both settings finish this pass before any slot can ask for their Target().
    playerSystem->OnBeforeSerialize();
    cardsSelection->OnBeforeSerialize();
    BattleServices::makeComputerPlayer = [playerSystem](data::Teams team, battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                                        battle::BattleCardsManager& battleCardsManager,
                                                        battle::FuncGetElixir funcGetElixir) -> std::unique_ptr<battle::IComputerPlayer> {
        return playerSystem->Target()->Generate(team, std::move(funcGetLevelTeamData), battleCardsManager,
                                                std::move(funcGetElixir));
    };
    BattleServices::selectCards = [cardsSelection](const BattleServices::CardModels& opponentCards,
                                                   const std::vector<const data::IBaseCardData*>& availableCards) {
        // The battle's plain lists are wrapped for the selection, and ToVector turns the lazily
        // produced result into one fixed list, so the caller does not select anew by walking it.
        const auto chosen = cardsSelection->Target()->SelectCards(
            AbstractCardsSelection::CardModels::From(opponentCards),
            AbstractCardsSelection::AvailableCards::From(availableCards));
        return chosen.ToVector();
    };
    // Looked up on each call, so the answer follows the complexity in force at that moment.
    BattleServices::maxDeltaLevel = [] { return ComplexitySystem::GetCarsSelectSystemByComplexity()->MAX_DELTA_LEVEL(); };
    BattleServices::currentRating = [] { return static_cast<int>(MMRSystem::ValueComponent().Current()); };
    // The tutorial's opponent plays at the default speed, without a player system.
    BattleServices::makeTutorialComputerPlayer =
        [](data::Teams team, battle::FuncGetLevelTeamData funcGetLevelTeamData, battle::BattleCardsManager& battleCardsManager,
           battle::FuncGetElixir funcGetElixir) -> std::unique_ptr<battle::IComputerPlayer> {
        return std::make_unique<AISystem>(std::make_shared<TutorialAIModel>(team, std::move(funcGetLevelTeamData),
                                                                            battleCardsManager, std::move(funcGetElixir)));
    };
}

void ComputerOpponent::RunServices() {
    // Stop comes first so that a repeated call restarts the service; on a first call it must
    // therefore accept one that is not running.
    ComplexitySystem::Stop();
    ComplexitySystem::Run();
    MMRSystem::Stop();
    MMRSystem::Run();
}

}  // namespace ai
