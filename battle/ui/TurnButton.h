#pragma once
// One of the two turn buttons of the battle screen (the player's end-turn button, or the opponent's turn
// sign); a plain game button.
#include "framework/ui/CustomButton.h"

namespace battle {

class TurnButton : public framework::CustomButton {};

}  // namespace battle
