#pragma once
// The button of a passive spell: it only shows the spell; pressing it tells the player that passive spells
// act by themselves.
#include "battle/ui/BaseSpellButton.h"

namespace battle {

class PassiveSpellButton : public BaseSpellButton {};

}  // namespace battle
