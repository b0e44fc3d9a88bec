#include "economy/chests/ChestsSystem.h"

namespace economy {

void ChestsSystem::OpenChest(data::Chests chestType) { onOpened.Invoke(chestType); }

}  // namespace economy
