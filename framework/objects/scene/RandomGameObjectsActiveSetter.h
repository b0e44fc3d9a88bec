#pragma once
// Varies a scene at its creation: sets a random number (from the range, both ends included) of distinct
// objects of its list to the designer's active state, at least the range's minimum; the others keep
// their state.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/utils/NumberRange.h"

namespace framework {

class RandomGameObjectsActiveSetter : public engine::Behaviour {
public:
    bool _state = true;
    NumberRange<int> _range;
    std::vector<engine::Ref<engine::GameObject>> _gameObjects;

    void Awake() override;
};

// Places each of its targets on the world position of a randomly picked point (picks may repeat).
class RandomizePositionSetter : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> _targets;
    std::vector<engine::Ref<engine::Transform>> _positions;

    void Awake() override;
};

}  // namespace framework
