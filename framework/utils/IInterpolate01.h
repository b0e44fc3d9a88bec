#pragma once
// An easing curve: maps a fraction 0..1 to 0..1 (0 to 0, 1 to 1).
namespace framework {

class IInterpolate01 {
public:
    virtual ~IInterpolate01() = default;
    virtual float Interpolate(float t) const = 0;
};

}  // namespace framework
