/*
 * Builds and samples a curve whose keys AddKey keeps sorted by time, with no two at the same time;
 * Evaluate relies on that order for its binary search.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Key> keys) {
    for (const auto& k : keys) AddKey(k.time, k.value);
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve{{0.f, value}}; }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve{{timeStart, valueStart}, {timeEnd, valueEnd}};
}

AnimationCurve& AnimationCurve::AddKey(float time, float value) {
    auto it =
        std::lower_bound(_keys.begin(), _keys.end(), time, [](const Key& k, float t) { return k.time < t; });
    if (it != _keys.end() && it->time == time)
        it->value = value;
    else
        _keys.insert(it, Key{time, value});
    return *this;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The time now lies strictly between the first and the last key, so hi has a key before it.
    // With keys (0, 10) and (2, 20), time 0.5 gives t = 0.25 and the value 12.5.
    auto hi =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    auto lo = hi - 1;
    const float span = hi->time - lo->time;
    const float t = span > 0 ? (time - lo->time) / span : 1.f;
    return lo->value + (hi->value - lo->value) * t;
}

}  // namespace engine
