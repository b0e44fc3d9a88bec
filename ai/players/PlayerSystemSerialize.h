#pragma once
// The designer-set holder of a battle scene's opponent player system: the kind chosen and the object of that
// kind. Before the designer data is written, a missing object or one of another kind is replaced by a fresh
// one of the chosen kind; an object of the chosen kind is kept with its fields.
#include <memory>

#include "ai/players/AbstractPlayerSystem.h"

namespace ai {

class PlayerSystemFactory {
public:
    PlayerSystemFactory() = delete;
    // CustomAI: a CustomAIPlayerSystem with speed 1; ByComplexityAI: a ByComplexityAIPlayerSystem; any other
    // kind throws "Undefined type: <name>".
    static std::unique_ptr<AbstractPlayerSystem> Create(PlayerSystems type);
};

class PlayerSystemSerialize {
public:
    PlayerSystemSerialize() = default;
    explicit PlayerSystemSerialize(PlayerSystems type) : _type(type) { OnBeforeSerialize(); }

    AbstractPlayerSystem* Target() const { return _playerSystem.get(); }
    PlayerSystems Type() const { return _type; }
    void SetType(PlayerSystems type) { _type = type; }
    // Keeps the object when it is of the chosen kind, else replaces it by a fresh one of that kind.
    void OnBeforeSerialize();

private:
    PlayerSystems _type = PlayerSystems::ByComplexityAI;
    std::unique_ptr<AbstractPlayerSystem> _playerSystem;
};

}  // namespace ai
