#pragma once
// The warning of a spell still reloading (kept for the scene's designer; the battle never blinks it).
#include "battle/ui/BaseWarning.h"

namespace battle {

class SpellIsReloadingWarning : public BaseWarning {};

}  // namespace battle
