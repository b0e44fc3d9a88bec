#pragma once
// The animations of one buff icon on a card: a blink as it appears, a shrink before it goes.
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace battle {

class BuffItemAnimsUI : public engine::Behaviour {
public:
    enum class Anims {
        ScalingUpBlink = 0,  // the icon appears
        ScalingToZero = 1,   // the icon shrinks away before it is removed
    };
    ENGINE_ENUM_IN_CLASS(Anims, "BuffItemAnimsUI.Anims", ScalingUpBlink, ScalingToZero)

    // Fires the animator trigger of the same name.
    void Play(Anims anim);

    // Designer wiring.
    void SetAnimator(engine::Animator* animator) { _animator = animator; }

private:
    static const std::map<Anims, int>& Triggers();
    engine::Ref<engine::Animator> _animator;
};

}  // namespace battle
