#pragma once
// A value over time made of keys joined by straight lines, held flat before the first key and after the
// last. The animator's state effects (scale, alpha, position, colour) are built from these.
#include <initializer_list>
#include <vector>

namespace engine {

class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Key> keys);

    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // Adds a key, keeping the keys ordered by time; a key at the time of another replaces it.
    AnimationCurve& AddKey(float time, float value);
    float Evaluate(float time) const;

    const std::vector<Key>& keys() const { return _keys; }
    bool empty() const { return _keys.empty(); }
    // The time of the last key (0 for an empty curve).
    float Duration() const { return _keys.empty() ? 0.f : _keys.back().time; }

private:
    std::vector<Key> _keys;
};

}  // namespace engine
