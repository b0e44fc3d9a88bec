/*
 * Builds up a state through chained calls. The effect methods all end in Track, which appends one
 * curve for one channel and path: scale and position add two tracks, colour adds four. Nothing is
 * merged or replaced, so repeating an effect on the same path adds further tracks.
 */
#include "engine/anim/AnimatorState.h"

#include <algorithm>

#include "engine/anim/AnimatorHash.h"

namespace engine {

// _name is declared before _hash and so is initialised first; the hash must read the member, as
// the parameter has been moved from. A negative length becomes 0.
AnimatorState::AnimatorState(std::string name, float length)
    : _name(std::move(name)), _hash(AnimatorHash::StringToHash(_name)), _length(std::max(0.f, length)) {}

AnimatorState& AnimatorState::Loop(bool loop) {
    _loop = loop;
    return *this;
}

AnimatorState& AnimatorState::Speed(float speed) {
    _speed = speed;
    return *this;
}

AnimatorState& AnimatorState::Track(AnimatedChannel channel, AnimationCurve curve, std::string path) {
    _tracks.push_back(AnimationTrack{std::move(path), channel, std::move(curve)});
    return *this;
}

AnimatorState& AnimatorState::Scale(const AnimationCurve& factor, const std::string& path) {
    return Scale(factor, factor, path);
}

AnimatorState& AnimatorState::Scale(const AnimationCurve& x, const AnimationCurve& y,
                                    const std::string& path) {
    Track(AnimatedChannel::ScaleX, x, path);
    return Track(AnimatedChannel::ScaleY, y, path);
}

AnimatorState& AnimatorState::Position(const AnimationCurve& x, const AnimationCurve& y,
                                       const std::string& path) {
    Track(AnimatedChannel::PositionX, x, path);
    return Track(AnimatedChannel::PositionY, y, path);
}

AnimatorState& AnimatorState::Rotation(const AnimationCurve& degrees, const std::string& path) {
    return Track(AnimatedChannel::Rotation, degrees, path);
}

AnimatorState& AnimatorState::Alpha(const AnimationCurve& alpha, const std::string& path) {
    return Track(AnimatedChannel::Alpha, alpha, path);
}

AnimatorState& AnimatorState::Colour(std::initializer_list<ColorKey> keys, const std::string& path) {
    AnimationCurve r, g, b, a;
    // Each key is split over four curves at the same time: a key at 0.2 with colour (1, 0.5, 0, 1)
    // puts 1 in r, 0.5 in g, 0 in b and 1 in a. An empty list still adds four tracks, with no
    // keys.
    for (const auto& k : keys) {
        r.AddKey(k.time, k.color.r);
        g.AddKey(k.time, k.color.g);
        b.AddKey(k.time, k.color.b);
        a.AddKey(k.time, k.color.a);
    }
    Track(AnimatedChannel::ColorR, std::move(r), path);
    Track(AnimatedChannel::ColorG, std::move(g), path);
    Track(AnimatedChannel::ColorB, std::move(b), path);
    // This is the same channel that Alpha() writes, so using both on one path gives two alpha
    // tracks.
    return Track(AnimatedChannel::Alpha, std::move(a), path);
}

}  // namespace engine
