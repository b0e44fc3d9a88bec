#pragma once
// Marks the top part of the battle screen (the opponent's side) for the scene's layout.
#include "engine/core/Behaviour.h"

namespace battle {

class LevelTopUI : public engine::Behaviour {};

}  // namespace battle
