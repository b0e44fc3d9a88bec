#pragma once
// The count of each scene's loads since the game started. The counter lives beside the scene table in the
// battle layer, since the lobby hub (below the start-up) counts its own loads.
#include "battle/level/Logger.h"

namespace app {

using Logger = battle::Logger;

}  // namespace app
