/*
 * Writes to the value all pass through SetCurrent, which clamps it and raises its events. A bound
 * setter calls it only when the new bound has overtaken the value.
 */
#include "framework/utils/ValueComponent.h"

#include <algorithm>
#include <stdexcept>

namespace framework {
namespace {
constexpr const char* MIN_ABOVE_MAX = "Min value can not be bigger than Max";
constexpr const char* MAX_BELOW_ZERO = "Max value can not be smaller than zero";
constexpr const char* MAX_BELOW_MIN = "Max value can not be smaller than Min";
}  // namespace

ValueComponent::ValueComponent(float min) : ValueComponent(min, 0.f) {}

ValueComponent::ValueComponent(float min, float max) {
    if (max < 0) throw std::invalid_argument(MAX_BELOW_ZERO);
    if (min > max) throw std::invalid_argument(MIN_ABOVE_MAX);
    _min = min;
    _max = max;
}

void ValueComponent::SetCurrent(float value) {
    // std::clamp has undefined behaviour when its lower bound is above its upper one.
    if (_min > _max) throw std::invalid_argument("The bounds are inconsistent: Min is above Max");
    _current = std::clamp(value, _min, _max);
    onChangeCurrent.Invoke(_current);
    if (_current == 0) onCurrentIsOver.Invoke();
}

void ValueComponent::SetMin(float value) {
    if (value > _max) throw std::invalid_argument(MIN_ABOVE_MAX);
    const float before = _current;
    _min = value;
    // The bound is already stored, so handlers of the value's events read the new Min.
    if (before < value) SetCurrent(value);
    onChangeMin.Invoke(_min);
}

void ValueComponent::SetMax(float value) {
    if (value < 0) throw std::invalid_argument(MAX_BELOW_ZERO);
    if (value < _min) throw std::invalid_argument(MAX_BELOW_MIN);
    _max = value;
    if (_current > value) SetCurrent(value);
    onChangeMax.Invoke(_max);
}

void ValueComponent::Increase(float amount) {
    // The event reports the requested amount, not the applied one: 8 with Max 10, increased by 5,
    // stores 10 and raises onIncrease(5).
    SetCurrent(std::min(_current + amount, _max));
    onIncrease.Invoke(amount);
}

void ValueComponent::Decrease(float amount) {
    // With Min 1, a value of 3 decreased by 5 aims at 0 but is stored as 1, so onCurrentIsOver
    // stays silent.
    SetCurrent(_current < amount ? 0.f : _current - amount);
    onDecrease.Invoke(amount);
}

}  // namespace framework
