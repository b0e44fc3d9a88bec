#pragma once
// The ease-out curve 1 - (1 - t)^Impulse: fast at first, slowing toward the end. Impulse is never below 2.
#include <cmath>

#include "framework/utils/IInterpolate01.h"

namespace framework {

class FastToSlowInterpolate01 final : public IInterpolate01 {
public:
    explicit FastToSlowInterpolate01(int impulse = 2) : _impulse(impulse > 2 ? impulse : 2) {}
    int Impulse() const { return _impulse; }
    float Interpolate(float t) const override {
        return 1.f - std::pow(1.f - t, static_cast<float>(_impulse));
    }

private:
    int _impulse;
};

}  // namespace framework
