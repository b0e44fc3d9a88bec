#pragma once
// A world position and the direction something faces.
#include "framework/utils/IReadOnlyPosition.h"

namespace framework {

class IReadOnlyTransform : public IReadOnlyPosition {
public:
    virtual engine::Vector3 Forward() const = 0;
};

}  // namespace framework
