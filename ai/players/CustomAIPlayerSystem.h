#pragma once
// The opponent of test scenes: a strategy kind and a speed chosen by the designer.
#include <memory>
#include <string>

#include "ai/models/AIs.h"
#include "ai/players/AbstractPlayerSystem.h"
#include "engine/core/Record.h"

namespace ai {

class CustomAIPlayerSystem : public AbstractPlayerSystem {
public:
    std::string TypeAI() const override { return _aiModel ? _aiModel->TypeName() : std::string(); }
    PlayerSystems Type() const override { return PlayerSystems::CustomAI; }
    // The designer's strategy made and stored, given the designer's speed, then a new turn driver for it.
    std::unique_ptr<AISystem> Generate(data::Teams team, battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                       battle::BattleCardsManager& battleCardsManager,
                                       battle::FuncGetElixir funcGetElixir) override;

    // A new strategy of the kind; a kind it does not know throws "Undefined type: <name>".
    static std::shared_ptr<AbstractAIModel> Create(AIs ai, data::Teams team,
                                                   battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                                   battle::BattleCardsManager& battleCardsManager,
                                                   battle::FuncGetElixir funcGetElixir);

    AIs _aiType = AIs::Easy;
    float _speed = 1;
    ENGINE_FIELDS(_aiType, _speed)

private:
    std::shared_ptr<AbstractAIModel> _aiModel;
};

}  // namespace ai
