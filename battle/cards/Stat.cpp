/*
 * Keeps a number current by running its base through the modifiers on each read, addition and
 * removal, then telling the listeners.
 */
#include "battle/cards/Stat.h"

#include <cmath>
#include <limits>

namespace battle {

Stat::Stat(float baseValue) : _baseValue(baseValue) { UpdateStat(); }

float Stat::Value() {
    UpdateStat();
    return _value;
}

void Stat::UpdateStat() {
    float value = _baseValue;
    // Each function gets the result of the one before, so order matters: base 10 through "+2" then
    // "x2" gives 24, the other way round 22.
    for (std::size_t i = 0; i < _funcsCalcStat.size(); ++i) value = _funcsCalcStat[i].calc(value);
    _value = value;
    if (value != _lastValue) {
        const float old = _lastValue;
        // Stored before the event, so a listener reading Value inside onChange does not raise
        // onChange again.
        _lastValue = value;
        onChange.Invoke(old, value);
    }
    onUpdate.Invoke(value);
}

void Stat::Add(const void* owner, CalcStat func) {
    _funcsCalcStat.push_back({owner, std::move(func)});
    UpdateStat();
}

void Stat::Remove(const void* owner) {
    for (auto it = _funcsCalcStat.begin(); it != _funcsCalcStat.end(); ++it) {
        if (it->owner == owner) {
            _funcsCalcStat.erase(it);
            break;
        }
    }
    UpdateStat();
}

bool Stat::NearlyEqual(float a, float b, float epsilon) {
    if (a == b) return true;
    const double absA = std::fabs(a), absB = std::fabs(b);
    const double diff = std::fabs(static_cast<double>(a) - static_cast<double>(b));
    const double minNormal = std::numeric_limits<double>::min();  // 2^-1022
    if (a == 0 || b == 0 || absA + absB < minNormal) return diff < static_cast<double>(epsilon) * minNormal;
    // The difference is weighed against the sum of both sizes: 100 and 101 give 1/201, about
    // 0.005, equal for an epsilon of 0.01.
    return diff / (absA + absB) < epsilon;
}

}  // namespace battle
