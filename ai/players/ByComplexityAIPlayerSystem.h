#pragma once
// The opponent that follows the saved difficulty: its strategy and a speed drawn from the difficulty's range.
#include <memory>
#include <string>

#include "ai/players/AbstractPlayerSystem.h"

namespace ai {

class ByComplexityAIPlayerSystem : public AbstractPlayerSystem {
public:
    std::string TypeAI() const override { return _aiModel ? _aiModel->TypeName() : std::string(); }
    PlayerSystems Type() const override { return PlayerSystems::ByComplexityAI; }
    // The difficulty's speed range, its strategy made and stored, a speed drawn in the range (both ends
    // possible), then a new turn driver for it.
    std::unique_ptr<AISystem> Generate(data::Teams team, battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                       battle::BattleCardsManager& battleCardsManager,
                                       battle::FuncGetElixir funcGetElixir) override;

    const std::shared_ptr<AbstractAIModel>& AIModel() const { return _aiModel; }
    void SetAIModel(std::shared_ptr<AbstractAIModel> model) { _aiModel = std::move(model); }

private:
    std::shared_ptr<AbstractAIModel> _aiModel;
};

}  // namespace ai
