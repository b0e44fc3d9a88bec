#pragma once
// Anything with a world position: card objects in play, scene actors.
#include "engine/core/Math.h"

namespace framework {

class IReadOnlyPosition {
public:
    virtual ~IReadOnlyPosition() = default;
    virtual engine::Vector3 Position() const = 0;
};

}  // namespace framework
