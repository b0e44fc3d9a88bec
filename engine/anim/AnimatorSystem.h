#pragma once
// Steps every enabled animator of a world once per frame, after Update and the frame's coroutines and
// before LateUpdate, in the order the animators were enabled. Added to the world by the first animator.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class Animator;

class AnimatorSystem final : public FrameSystem {
public:
    // The world's animator system, added when missing.
    static AnimatorSystem& Of(World& world);

    void Add(Animator* animator);
    void Remove(Animator* animator);
    std::size_t Count() const { return _animators.size(); }

    void Poll() override;

private:
    std::vector<Ref<Animator>> _animators;
};

}  // namespace engine
