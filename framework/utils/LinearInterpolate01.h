#pragma once
// The straight easing curve: t itself.
#include "framework/utils/IInterpolate01.h"

namespace framework {

class LinearInterpolate01 final : public IInterpolate01 {
public:
    float Interpolate(float t) const override { return t; }
};

}  // namespace framework
