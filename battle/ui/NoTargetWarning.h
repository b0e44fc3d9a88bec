#pragma once
// The warning blinked when a dragged spell is released over no target.
#include "battle/ui/BaseWarning.h"

namespace battle {

class NoTargetWarning : public BaseWarning {};

}  // namespace battle
