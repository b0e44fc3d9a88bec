// The opponent player systems and their holder.
#include <stdexcept>
#include <string>

#include "ai/difficulty/ComplexitySystem.h"
#include "ai/models/EasyAIModel.h"
#include "ai/models/HardAIModel.h"
#include "ai/models/NormalAIModel.h"
#include "ai/models/TutorialAIModel.h"
#include "ai/models/UseOnlyOneSpellAIModel.h"
#include "ai/players/ByComplexityAIPlayerSystem.h"
#include "ai/players/CustomAIPlayerSystem.h"
#include "ai/players/PlayerSystemSerialize.h"

namespace ai {

// Each call makes a new strategy and replaces the stored one, so TypeAI and AIModel refer to the
// latest battle's opponent.
std::unique_ptr<AISystem> ByComplexityAIPlayerSystem::Generate(data::Teams team,
                                                               battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                                               battle::BattleCardsManager& battleCardsManager,
                                                               battle::FuncGetElixir funcGetElixir) {
    // Speed range and strategy both come from the difficulty system, but only the range is asked
    // for here by an explicit current value.
    const auto speed = ComplexitySystem::GetAISpeedByComplexity(ComplexitySystem::ValueComponent().Current());
    _aiModel = ComplexitySystem::GenerateAIByComplexity(team, std::move(funcGetLevelTeamData), battleCardsManager,
                                                        std::move(funcGetElixir));
    // One draw per call, so two battles at the same difficulty can run at different speeds. It is
    // set before the turn driver is built, so the driver receives a strategy that already has its
    // speed.
    _aiModel->SetSpeed(speed.Random());
    return std::make_unique<AISystem>(_aiModel);
}

std::unique_ptr<AISystem> CustomAIPlayerSystem::Generate(data::Teams team,
                                                         battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                                         battle::BattleCardsManager& battleCardsManager,
                                                         battle::FuncGetElixir funcGetElixir) {
    // If the kind is unknown, Create throws before the assignment, and the strategy from an
    // earlier call stays stored.
    _aiModel = Create(_aiType, team, std::move(funcGetLevelTeamData), battleCardsManager, std::move(funcGetElixir));
    // The designer's speed is passed on as it is, with no range and no draw.
    _aiModel->SetSpeed(_speed);
    return std::make_unique<AISystem>(_aiModel);
}

std::shared_ptr<AbstractAIModel> CustomAIPlayerSystem::Create(AIs ai, data::Teams team,
                                                              battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                                              battle::BattleCardsManager& battleCardsManager,
                                                              battle::FuncGetElixir funcGetElixir) {
    // There is no default case; a value that matches none of the kinds, such as a number cast to
    // the enum, drops out of the switch to the throw below. A new kind needs its own case here.
    switch (ai) {
        case AIs::Easy:
            return std::make_shared<EasyAIModel>(team, std::move(funcGetLevelTeamData), battleCardsManager,
                                                 std::move(funcGetElixir));
        case AIs::Normal:
            return std::make_shared<NormalAIModel>(team, std::move(funcGetLevelTeamData), battleCardsManager,
                                                   std::move(funcGetElixir));
        case AIs::Hard:
            return std::make_shared<HardAIModel>(team, std::move(funcGetLevelTeamData), battleCardsManager,
                                                 std::move(funcGetElixir));
        case AIs::Tutorial:
            return std::make_shared<TutorialAIModel>(team, std::move(funcGetLevelTeamData), battleCardsManager,
                                                     std::move(funcGetElixir));
        case AIs::UseOnlyOneSpell:
            // The 0 is the spell position: this strategy casts the first of a card's spells,
            // passive ones counted.
            return std::make_shared<UseOnlyOneSpellAIModel>(team, std::move(funcGetLevelTeamData), battleCardsManager, 0,
                                                            std::move(funcGetElixir));
    }
    throw std::invalid_argument("Undefined type: " + engine::Enum<AIs>::Name(ai));
}

// Returns a fresh object with its default fields, owned by the caller.
std::unique_ptr<AbstractPlayerSystem> PlayerSystemFactory::Create(PlayerSystems type) {
    switch (type) {
        case PlayerSystems::CustomAI:
            return std::make_unique<CustomAIPlayerSystem>();
        case PlayerSystems::ByComplexityAI:
            return std::make_unique<ByComplexityAIPlayerSystem>();
    }
    throw std::invalid_argument("Undefined type: " + engine::Enum<PlayerSystems>::Name(type));
}

// SetType alone leaves the old object in place, so Target can be of another kind until this runs.
// For example, a holder switched from ByComplexityAI to CustomAI gets a new CustomAIPlayerSystem
// here, while a second call keeps that object and its edited fields.
void PlayerSystemSerialize::OnBeforeSerialize() {
    // The null test must come first, as Type is called on the object. If Create throws, the old
    // object is still held.
    if (!_playerSystem || _playerSystem->Type() != _type) _playerSystem = PlayerSystemFactory::Create(_type);
}

}  // namespace ai
