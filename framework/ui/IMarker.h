#pragma once
// Marks the attention badges of the lobby: a panel contract with nothing added.
#include "framework/ui/IPanel.h"

namespace framework {

class IMarker : public IPanel {};

}  // namespace framework
