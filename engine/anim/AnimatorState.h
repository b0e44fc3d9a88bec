#pragma once
// One state of an animator controller: a name, a length in seconds, whether it loops, its own speed, and
// the effects it plays, written in code as a designer's clip would be. Each effect is a curve over the
// state's time on one channel of the animated object (this object, or a descendant by a path of names):
//  - position x/y: an offset added to the object's resting local position;
//  - scale x/y: a factor on its resting local scale; rotation: degrees added to its resting rotation;
//  - colour r/g/b and alpha: the colour of its IAnimatedTarget, as given.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

namespace engine {

enum class AnimatedChannel { PositionX, PositionY, ScaleX, ScaleY, Rotation, ColorR, ColorG, ColorB, Alpha };

struct AnimationTrack {
    std::string path;  // "" for the animator's own object
    AnimatedChannel channel = AnimatedChannel::Alpha;
    AnimationCurve curve;
};

class AnimatorState {
public:
    struct ColorKey {
        float time = 0;
        Color color;
    };

    AnimatorState(std::string name, float length);

    const std::string& name() const { return _name; }
    int hash() const { return _hash; }
    float length() const { return _length; }
    bool loop() const { return _loop; }
    float speed() const { return _speed; }
    const std::vector<AnimationTrack>& tracks() const { return _tracks; }

    AnimatorState& Loop(bool loop = true);
    AnimatorState& Speed(float speed);
    AnimatorState& Track(AnimatedChannel channel, AnimationCurve curve, std::string path = {});
    // Uniform scale on x and y.
    AnimatorState& Scale(const AnimationCurve& factor, const std::string& path = {});
    AnimatorState& Scale(const AnimationCurve& x, const AnimationCurve& y, const std::string& path = {});
    AnimatorState& Position(const AnimationCurve& x, const AnimationCurve& y, const std::string& path = {});
    AnimatorState& Rotation(const AnimationCurve& degrees, const std::string& path = {});
    AnimatorState& Alpha(const AnimationCurve& alpha, const std::string& path = {});
    AnimatorState& Colour(std::initializer_list<ColorKey> keys, const std::string& path = {});

private:
    std::string _name;
    int _hash;
    float _length;
    bool _loop = false;
    float _speed = 1;
    std::vector<AnimationTrack> _tracks;
};

}  // namespace engine
