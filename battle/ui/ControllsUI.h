#pragma once
// Marks the player's controls of the battle screen (the turn buttons, the elixir) for the scene's layout.
#include "engine/core/Behaviour.h"

namespace battle {

class ControllsUI : public engine::Behaviour {};

}  // namespace battle
